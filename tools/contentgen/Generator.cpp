#include "Generator.h"

#include <cstdio>
#include <filesystem>

#include "Canvas.h"

std::string Output::path(const std::string& relative) const {
  std::filesystem::path full = std::filesystem::path(root_) / relative;
  std::filesystem::create_directories(full.parent_path());
  return full.string();
}

void Output::record(bool ok, const std::string& relative) {
  if (ok) {
    ++written_;
  } else {
    ++failures_;
    std::fprintf(stderr, "contentgen: cannot write %s\n", relative.c_str());
  }
}

void Output::png(const std::string& relative, const Canvas& canvas) { record(canvas.savePng(path(relative)), relative); }

void Output::jpeg(const std::string& relative, const Canvas& canvas, int quality) {
  record(canvas.saveJpeg(path(relative), quality), relative);
}

std::vector<GeneratorStep>& generatorSteps() {
  static std::vector<GeneratorStep> steps;
  return steps;
}

GeneratorRegistration::GeneratorRegistration(const char* name, std::function<void(Output&)> run) {
  generatorSteps().push_back({name, std::move(run)});
}
