#pragma once

// The program: the window's start-up, its event loop and its end.
int EseguiMngZub(int argc, char** argv, int major, int minor, int revisione);
