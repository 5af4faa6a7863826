#pragma once
// The check of a whole game folder: what start-up and every loading step
// read, every data, level, text and GUI document file the folder holds, and
// everything they name.
#include <string>
#include <vector>

#include "resources/ContentCheck.h"

// Every problem of the game folder at `folder`; none when all is well.
std::vector<ContentProblem> checkContent(const std::string& folder);

// `quillmere --check-content FOLDER`: prints each problem on a line of its
// own (nothing when there is none) and gives the exit code: 0 when the folder
// is sound, 1 when it is not.
int runContentCheck(const std::string& folder);
