// The pawn shops' second-hand stock: nine shops of ten items each, kept in
// the character's record and refilled when he is created and every month.
#pragma once

constexpr int kPawnShops = 9;
constexpr int kPawnItems = 10;

// Refills the ten items of all nine shops.
void new_pawn();
