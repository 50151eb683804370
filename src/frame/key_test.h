// A key diagnostic (`lumivar --key-test`): shows the game code of every key
// pressed, so a player or a test can see what a terminal really sends.
#pragma once

// Runs until 'q' is pressed twice in a row; draws through the console layer.
void run_key_test();
