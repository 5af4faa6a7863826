// quillmere_solver: plays every shipped level over many random deals with the
// game's own rules and writes the report of what the players clear and how
// often each stage's objectives are met.
//
//   quillmere_solver GAME_FOLDER [--deals N] [--budget N] [--seed N] [--stage ID]... [--out FILE]
//
// It prints the stages and levels that miss the voyage's bars and exits with
// 1 when there is any (2 on a wrong command line).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solver/SolverSession.h"
#include "solver/VoyageSurvey.h"

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "quillmere_solver: %s\n"
               "usage: quillmere_solver GAME_FOLDER [--deals N] [--budget N] [--seed N] [--stage ID]... [--out FILE]\n",
               why);
  return 2;
}

bool number(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("name the game folder (build/game)");
  TSurveySettings settings;
  std::vector<int> stages;
  std::string out;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--out" && i + 1 < argc) {
      out = std::filesystem::absolute(argv[++i]).string();
      continue;
    }
    long long value = 0;
    if (i + 1 >= argc || !number(argv[i + 1], value) || value < 0) return usage(("bad option " + flag).c_str());
    ++i;
    if (flag == "--deals" && value > 0) settings.deals = static_cast<int>(value);
    else if (flag == "--budget" && value > 0) settings.searchBudget = static_cast<int>(value);
    else if (flag == "--seed") settings.seed = static_cast<uint64_t>(value);
    else if (flag == "--stage") stages.push_back(static_cast<int>(value));
    else return usage(("bad option " + flag).c_str());
  }
  std::error_code error;
  std::filesystem::current_path(argv[1], error);
  if (error) return usage(("cannot enter the game folder " + std::string(argv[1])).c_str());

  TSolverSession session;
  TVoyageSurvey survey(settings);
  survey.run(session.stages(), stages);
  if (!out.empty()) {
    std::ofstream file(out);
    file << survey.report();
    if (!file) {
      std::fprintf(stderr, "quillmere_solver: cannot write %s\n", out.c_str());
      return 1;
    }
  } else {
    std::fputs(survey.report().c_str(), stdout);
  }
  const auto problems = survey.problems();
  for (const std::string& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
  return problems.empty() ? 0 : 1;
}
