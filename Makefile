# The two commands of the README: `make run` and `make test`. Each installs
# what is missing and configures; `make run` then builds only the program and
# what it opens at run time (the target parlino_program) and starts it,
# `make test` builds everything (tests, benchmarks, the fuzz tree) and runs
# the tests.

BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# `make fuzz`: every fuzz target for FUZZ_SECONDS each (the tests run them
# for a few seconds). `make sanitize`: the whole suite built by clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
FUZZ_SECONDS ?= 120
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS ?= -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLINO_SANITIZE=ON -DPARLINO_BENCH=OFF \
  -DPARLINO_WERROR=OFF

.PHONY: all deps configure build program test run clean fuzz sanitize clang-check

all: build

deps:
	@sh scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz: build
	sh scripts/run-fuzz $(BUILD)/fuzz-build all $(FUZZ_SECONDS)

$(SANITIZE_BUILD)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(SANITIZE_FLAGS)

sanitize: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# `make clang-check`: every unit but the tests compiled by clang, checking only
# (CI runs it). What the fuzz targets' clang tree in $(BUILD) already compiled
# from the same source is not checked twice.
CLANG_BUILD ?= build-clang
clang-check: deps
	JOBS=$(JOBS) python3 scripts/clang-check $(CLANG_BUILD) $(BUILD)/fuzz-build

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target parlino_program

run: program
	@sh scripts/run "$(BUILD)"

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(CLANG_BUILD)
