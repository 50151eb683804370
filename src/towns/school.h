// The school: sixteen courses, each raising one skill by a whole level.
#pragma once

constexpr int kCourseCount = 16;

// One visit; `name` is the school's.
void school(const char* name);

// The fee of course 1..16, or a negative value for any other number.
double course_price(int course);
// Pays for course 1..16 and teaches it: 100,000 points more in the skill of
// the same number, one more course counted. False, nothing taken, when the
// gold does not cover the fee.
bool take_course(int course);
