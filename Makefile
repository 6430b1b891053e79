# The two commands that matter: `make play` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc)
BUILD_DIR := build
RELEASE_DIR := build-release
ARGS ?=

.PHONY: deps configure build release play test test-asan bench soak balance screenshots format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

release: deps
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS)

play: release
	@bash scripts/play.sh $(RELEASE_DIR)/bin/ironpact $(ARGS)

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

test-asan: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	@bash scripts/run-tests.sh build-asan

bench: release
	@bash scripts/run-benchmarks.sh $(RELEASE_DIR)

# Long runs, not part of `make test`: 1000 unattended levels and 1000 kills of a saving child; the bot's
# difficulty curve over both worlds; the README's pictures.
soak: build
	@bash scripts/soak.sh $(BUILD_DIR)

balance: build
	@bash scripts/balance.sh $(BUILD_DIR)

screenshots: build
	@bash scripts/screenshots.sh $(BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-*
