// What a merchant charges this character: the factor every price of one
// visit is multiplied by, from the character's sex, Charm, charisma and
// class. The pawn shop's factor swings twice as far with charisma.
#pragma once

// The goods shops' factor, from the adjusted charisma.
double shop_price_factor();
// The pawn shop's factor, from the raw charisma attribute.
double pawn_price_factor();

// No factor falls below this, however charming the character: a price is
// never free and a pawn offer never divides by nothing.
constexpr double kLeastPriceFactor = 0.05;
