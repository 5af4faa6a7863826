#pragma once
// Thrown to end the run from inside any frame, however deeply dialogs nest.
// Whoever started the game catches it, tears the run down and exits with `code`.
struct GameExit {
  int code = 0;
};
