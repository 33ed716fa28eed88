# Qovi: `make test` and `make run` set up a fresh Debian machine, build and go.
JOBS      ?= $(shell nproc)
BUILD     ?= build
SAN_BUILD ?= build-sanitize
# The Windows x86-64 build: cross-built with MinGW-w64, its tests run under Wine.
WIN_BUILD ?= build-windows
WIN_TOOLCHAIN := cmake/toolchains/mingw-w64-x86_64.cmake
CMAKE_ARGS ?=
WIN_CMAKE_ARGS ?=
# Options for qovi_playground: make run ARGS="--no-browser --ports 4000-4010"
ARGS ?=

.PHONY: setup setup-run configure-tests configure-run build build-windows build-sanitize test test-windows test-sanitize bench fuzz run clean

setup:
	@scripts/setup

# What building and running need, without the tests' packages.
setup-run:
	@scripts/setup --run

# The build folder's configuration, for the tests (`make test`) or without them (`make run`).
# Neither stores a choice of the benchmarks: they follow the tests, as the README says, also
# when the folder is configured again. A folder that `make run` configured first has no tests:
# they are turned on here, so that one folder serves both targets, and the benchmarks are set
# to follow them again (a folder from before held them off).
configure-tests:
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	@if grep -qx 'QOVI_TESTS:BOOL=OFF' $(BUILD)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD) -DQOVI_TESTS=ON -DQOVI_BENCH=; fi

# A folder not configured yet is configured without the tests (and so without the
# benchmarks), which need packages `make run` does not install (GoogleTest, Google
# Benchmark, clang); one that is keeps its configuration.
configure-run:
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQOVI_TESTS=OFF $(CMAKE_ARGS)

build: setup configure-tests
	cmake --build $(BUILD) -j $(JOBS)

# The Linux tests, with the Windows build compiling beside them at the lowest priority in the
# processor time they leave; then the Windows tests (scripts/test_both).
test: build $(WIN_BUILD)/build.ninja
	@scripts/test_both $(BUILD) $(WIN_BUILD) $(JOBS)

# The Windows build builds what its tests run, and nothing else; some of them compare with
# the output of the Linux build's programs, found in $(BUILD).
$(WIN_BUILD)/build.ninja:
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release --toolchain $(WIN_TOOLCHAIN) \
	  -DQOVI_BENCH=OFF -DQOVI_HOST_BUILD_DIR=$(abspath $(BUILD)) $(WIN_CMAKE_ARGS)

build-windows: setup $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) -j $(JOBS)

test-windows: build-windows
	ctest --test-dir $(WIN_BUILD) -j $(JOBS) --output-on-failure

# The sanitized build runs the tests only: the benchmarks are asked off, since their timings
# mean nothing under the sanitizers (and their support tests run in the plain build).
$(SAN_BUILD)/build.ninja:
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOVI_SANITIZE=ON -DQOVI_BENCH=OFF $(CMAKE_ARGS)

build-sanitize: setup $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure

# The benchmark programs are outside the default build: built here, then run; last the
# HTTP benchmark of the render APIs with wrk. Each benchmark runs five times, its runs
# interleaved at random with the others' (its baseline's among them), so that a slow
# moment of the machine weighs on a figure and its baseline alike; the ratios are of the
# medians, beside the minimum's.
BENCH_FLAGS ?= --benchmark_min_time=0.1 --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $$(find $(BUILD)/bench -type f -name '*_bench' -perm -u+x | sort); do \
	  echo "== $$b"; $$b $(BENCH_FLAGS) || exit 1; done
	@if [ -x $(BUILD)/bench/http/http_wrk ]; then echo "== $(BUILD)/bench/http/http_wrk"; $(BUILD)/bench/http/http_wrk; fi

# The fuzz targets (the JSON reader, the highlighter, the Markdown component), each run for
# FUZZ_SECONDS instead of the tests' few seconds: make fuzz FUZZ_SECONDS=3600. An input that
# breaks one is left in its build folder (scripts/fuzz.sh says where it belongs then).
FUZZ_SECONDS ?= 600
fuzz: setup
	scripts/fuzz.sh compile qovi_demo/fuzz $(BUILD)/qovi_demo/fuzz-build
	scripts/fuzz.sh compile qovi_ui/fuzz $(BUILD)/qovi_ui/fuzz-build
	scripts/fuzz.sh run $(BUILD)/qovi_demo/fuzz-build json_reader_fuzz qovi_demo/fuzz/corpus $(FUZZ_SECONDS)
	scripts/fuzz.sh run $(BUILD)/qovi_ui/fuzz-build highlight_fuzz qovi_ui/fuzz/corpus/highlight $(FUZZ_SECONDS)
	scripts/fuzz.sh run $(BUILD)/qovi_ui/fuzz-build markdown_fuzz qovi_ui/fuzz/corpus/markdown $(FUZZ_SECONDS)

# Builds the playground program alone (with the libraries and pages it serves, no test
# program), then starts it; installs none of the packages that only the tests use.
run: setup-run configure-run
	cmake --build $(BUILD) -j $(JOBS) --target qovi_playground
	exec $(BUILD)/qovi_demo/qovi_playground $(ARGS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WIN_BUILD)
