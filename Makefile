# Thin front door over the CMake presets.
# As many compilers at once as the machine has cores.
JOBS ?= $(shell nproc)
.PHONY: all deps build run test clean

all: build

deps:
	@tools/install-packages.sh

build/app/build.ninja: | deps
	cmake --preset app

build/default/build.ninja: | deps
	cmake --preset default

build/asan/build.ninja: | deps
	cmake --preset asan

build: deps build/default/build.ninja
	cmake --build --preset default -j $(JOBS)

# The program alone: the first window comes without building any test.
run: deps build/app/build.ninja
	cmake --build --preset app -j $(JOBS)
	./build/app/ondrix

test: deps build/default/build.ninja build/asan/build.ninja
	cmake --build --preset default -j $(JOBS)
	cmake --build --preset asan -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30
	ctest --preset asan
	ctest --preset default

clean:
	rm -rf build

.PHONY: art
art: build/default/build.ninja
	cmake --build --preset default --target ondrix_makeart
	QT_QPA_PLATFORM=offscreen ./build/default/ondrix_makeart resources

# libFuzzer targets under clang with the sanitizers; FUZZ_SECONDS bounds each run.
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@PACKAGES_FILE=tools/packages-fuzz.txt tools/install-packages.sh
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/run-fuzzer.sh build/fuzz/fuzz/fuzz_settings $(FUZZ_SECONDS) build/fuzz/corpus-settings fuzz/corpus
	tools/run-fuzzer.sh build/fuzz/fuzz/fuzz_textdecode $(FUZZ_SECONDS) build/fuzz/corpus-textdecode fuzz/corpus-text
	tools/run-fuzzer.sh build/fuzz/fuzz/fuzz_people $(FUZZ_SECONDS) build/fuzz/corpus-people fuzz/corpus-people
	tools/run-fuzzer.sh build/fuzz/fuzz/fuzz_commandline $(FUZZ_SECONDS) build/fuzz/corpus-commandline fuzz/corpus-commandline \
		-close_fd_mask=3
	ASAN_OPTIONS=detect_leaks=0 tools/run-fuzzer.sh build/fuzz/fuzz/fuzz_program $(FUZZ_SECONDS) \
		build/fuzz/corpus-program fuzz/corpus

# A Debian package of the optimised build, in build/default.
.PHONY: package
package: build
	cd build/default && cpack -G DEB

# Screenshots of the real window under Xvfb, at scale 1 and 2, into docs/.
.PHONY: screenshots
screenshots: build
	@PACKAGES_FILE=tools/packages-screenshots.txt tools/install-packages.sh
	tools/screenshots.sh
	QT_SCALE_FACTOR=2 tools/screenshots.sh

# Speed and memory against the toolkit's floor; prints one line per figure at the end.
.PHONY: bench
bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bench/run.sh build/release
