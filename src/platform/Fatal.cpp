/*
 * Reports the message, then unwinds by throwing GameExit with code 1.
 */
#include "platform/Fatal.h"

#include "core/GameExit.h"
#include "platform/Dialogs.h"

void fatalError(const std::string& message) {
  dialogs::messageBox("Quillmere", message, true);
  throw GameExit{1};
}
