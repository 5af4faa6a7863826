#pragma once
// Numbers read from outside files, made safe to use: whole numbers are
// truncated toward zero after wild values (huge, infinite, not a number) are
// bounded, and counts never promise more records than the file holds.
#include <string>

class TRCMFile;

namespace filenumbers {

// The float as a whole number, truncated toward zero; not-a-number gives 0 and
// values beyond +-1e9 are bounded there first.
int toInt(float value);
// A coordinate: not-a-number gives 0, other values are bounded to +-100000.
float toCoordinate(float value);
// The count at `countPath`, at least 0 and at most `available`.
int boundedCount(const TRCMFile& file, const std::string& countPath, int available);
// The count at `countPath` of a list whose entries lie beside it: at least 0
// and never more than the other entries of its group.
int listCount(const TRCMFile& file, const std::string& countPath);
// Number of entries, or of sub-groups, of the group that holds `entryPath`'s
// last name (0 when the group is missing).
int entriesBeside(const TRCMFile& file, const std::string& entryPath);
int groupsBeside(const TRCMFile& file, const std::string& entryPath);

}  // namespace filenumbers
