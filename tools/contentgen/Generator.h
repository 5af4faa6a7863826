#pragma once
// The content generator: every picture and sound of the game folder is made
// by one of the registered steps, deterministically.
#include <functional>
#include <string>
#include <vector>

class Canvas;

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  // Full path of a game-folder file, creating its folder.
  std::string path(const std::string& relative) const;
  void png(const std::string& relative, const Canvas& canvas);
  void jpeg(const std::string& relative, const Canvas& canvas, int quality = 90);
  int written() const { return written_; }
  int failures() const { return failures_; }

 private:
  void record(bool ok, const std::string& relative);
  std::string root_;
  int written_ = 0;
  int failures_ = 0;
};

struct GeneratorStep {
  const char* name;
  std::function<void(Output&)> run;
};

// Every step registers itself with a static GeneratorRegistration.
std::vector<GeneratorStep>& generatorSteps();
struct GeneratorRegistration {
  GeneratorRegistration(const char* name, std::function<void(Output&)> run);
};
