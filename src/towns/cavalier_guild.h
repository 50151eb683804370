// The guild of the cavaliers: a Cavalier draws his salary in the first month
// of each year; a character of a class that may become one is admitted once
// he has proven his worth.
#pragma once

constexpr double kSalaryPerLevel = 1000;

// One visit; `name` is the guild's.
void cavalier(const char* name);

// What a Cavalier is told about his pay this visit, the salary paid when it
// is due.
enum class Payday { kPaid, kAlreadyPaid, kWrongMonth };
Payday draw_salary();
// Whether the guild would take the character in.
enum class Admission { kNoGuild, kNotPermitted, kNotYetWorthy, kWelcome };
Admission admission();
