# A thin front over CMake. `make run` and `make test` work on a fresh Debian
# machine: they install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Tests run side by side, one per core: each has its own data folder, temporary
# folders and X display.
TEST_JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test configure-sanitize test-sanitize check-data levels-report fuzz bench screenshots clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run-game $(BUILD)/game

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(TEST_JOBS)

# The tests once more under AddressSanitizer and UBSan, but for the long runs
# of the whole game named below, in one clang build that also holds the fuzz
# targets, so that CI compiles the game twice and not three times. The
# content generator is a build tool: the sanitizer build copies the pictures
# and sounds the normal build generated instead of building and running it.
# -O1 with line tables only: the sanitizers' usual setting, about twice as
# fast to run as -O0 and quicker to build, with reports still naming lines.
# Those long runs (scenarios, every screen drawn, the pictures saved, the
# broken-content walk) cost as much under the sanitizers as all the rest
# together, and the normal pass runs them.
ASAN_SKIP ?= window_smoke|Scenario|SkippedFrames|Pictures|EveryScreen|BrokenContent
configure-sanitize: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-O1 -g1" -DCMAKE_C_FLAGS="-O1 -g1" \
	  -DQUILLMERE_SANITIZE=ON -DQUILLMERE_FUZZ=ON -DQUILLMERE_BENCH=OFF \
	  -DQUILLMERE_GENERATED_FROM=$(abspath $(BUILD)) > /dev/null

test-sanitize: configure-sanitize
	@cmake --build $(ASAN_BUILD)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(TEST_JOBS) -E '$(ASAN_SKIP)'

# The data files written by tools/datagen are committed: fail when one of them
# differs from what its generator writes now.
check-data:
	@scripts/check-data

# The solver plays every shipped level over many random deals and writes
# docs/levels-report.md; it fails naming any stage or level out of reach.
LEVEL_DEALS ?= 40
levels-report: build
	@$(BUILD)/quillmere_solver $(BUILD)/game --deals $(LEVEL_DEALS) --budget 6000 --out docs/levels-report.md

# Every fuzz target briefly (FUZZ_SECONDS each) on its seed corpus, one a core
# at a time, built in the sanitizer build.
FUZZ_SECONDS ?= 20
fuzz: configure-sanitize
	@cmake --build $(ASAN_BUILD) --target fuzz_targets
	@scripts/fuzz $(FUZZ_SECONDS) $(ASAN_BUILD) $(TEST_JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && (cd $(BUILD)/game && "$$OLDPWD/$$b"); done; true

# Screenshots of the off-screen renderer for the README and docs/.
screenshots: build
	@scripts/screenshots $(BUILD)/game docs

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
