# Entry points: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean format sanitize fuzz

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game.sh $(BUILD_DIR) $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# The whole suite in a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc; its own build folder). Any report fails the test that caused it. Mesa's EGL
# library and software driver are preloaded so they stay mapped until the leak check
# (see scripts/sanitize/lsan.supp). The shuffled runs are left to `make test`: order
# faults show there, and they would double the slowest part of this run.
SANITIZE_DIR ?= build-sanitize
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1:verify_asan_link_order=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitize/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
MESA_PRELOAD = $(firstword $(wildcard /usr/lib/*/libEGL_mesa.so.0)) $(firstword $(wildcard /usr/lib/*/dri/swrast_dri.so))

sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZORVIK_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@$(SANITIZER_OPTIONS) LD_PRELOAD="$(strip $(MESA_PRELOAD))" \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) --timeout 1800 -LE shuffled

# libFuzzer targets (clang, with ASan and UBSan), each run for FUZZ_SECONDS, FUZZ_PARALLEL
# at once; FUZZ_TARGETS picks some. Findings land in $(FUZZ_DIR)/fuzz-findings/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 1
FUZZ_TARGETS ?= geocoding_reply input_script json offer_record picture roster service_settings stored_values track xml

fuzz:
	@scripts/install-deps.sh fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@$(SANITIZER_OPTIONS) scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

format:
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
