// The four ways a character becomes another class. Each finds the last class
// of the table carrying its flag (assassin, cavalier, hierophant, noble) and
// starts the character over at level 1 of it: experience 0, the new class's
// first level step and a new title. A table without such a class leaves the
// character as he was.
#pragma once

// Also sets the alignment to 0: the guild takes the soul with the oath.
void make_assassin();
// The cavalier: five levels each in Edge Weapons, Pole Weapons, Riding and
// Combat, 1,000 gold, and his salary counted as paid.
void make_c();
// The hierophant.
void make_h();
// The noble.
void make_n();

// The class (1..12) that a change with class flag `flag` leads to: the last
// class in table order carrying it, or 0 when none does.
int class_with_flag(int flag);
