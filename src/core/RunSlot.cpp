/*
 * Reports that a run object was asked for while its slot is empty, then aborts.
 */
#include "core/RunSlot.h"

#include <cstdlib>
#include <string>

#include "core/Log.h"

void missingRunObject(std::string_view name) {
  logError("run", "No " + std::string(name) + " exists outside a running game.");
  std::abort();
}
