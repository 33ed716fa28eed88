# Qovi: `make test` and `make run` set up a fresh Debian machine, build and go.
JOBS      ?= $(shell nproc)
BUILD     ?= build
SAN_BUILD ?= build-sanitize
CMAKE_ARGS ?=
# Options for qovi_playground: make run ARGS="--no-browser --ports 4000-4010"
ARGS ?=

.PHONY: setup setup-run build test test-sanitize bench run clean

setup:
	@scripts/setup

# What building and running need, without the tests' packages.
setup-run:
	@scripts/setup --run

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

$(SAN_BUILD)/build.ninja:
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOVI_SANITIZE=ON -DQOVI_BENCH=OFF $(CMAKE_ARGS)

test-sanitize: setup $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS)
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

# Builds the playground program alone (with the libraries and pages it serves, no test
# program), then starts it; installs none of the packages that only the tests use.
run: setup-run $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target qovi_playground
	exec $(BUILD)/qovi_demo/qovi_playground $(ARGS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
