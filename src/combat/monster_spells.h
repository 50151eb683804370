// Magic aimed at monsters, on the map and on the battlefield: blinding,
// frightening and sleep along a line, the draining and the damaging touch,
// charming a neighbour, and the great burst over the neighbourhood. The
// caller has paid for them.
#pragma once

void blind();
void fear();
void do_sleep();
void drain(int power);
void touch(int power);
void charmmonster();
void super(int power);
