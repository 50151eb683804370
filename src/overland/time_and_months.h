// The game's own calendar: minutes, hours, days of 31 and months of 12, with
// the character's age as the count of years. Every overland step costs the
// minutes its terrain asks; every full hour costs a point of nourishment;
// every month pays the bank's interest and charges the house loans.
#pragma once

// Minutes one overland step costs on a cell of `code`, on foot, riding (a
// mount in the party) or flying (a winged mount; flying wins over riding).
int step_minutes(int code, bool riding, bool flying);

// One overland step: the minutes of the cell under the character, the hours
// they fill (each costs a point of nourishment), a new day at midnight and a
// new month after day 31. Riding now and then trains the Riding skill.
void take_time();

// The month change: interest on the bank balance, the house loans charged
// (a house whose amount due the bank cannot cover is lost), a year older
// after the twelfth month.
void new_month();
