# Thin front door over the CMake presets.
.PHONY: all deps build run test clean

all: build

deps:
	@tools/install-packages.sh

build/default/build.ninja: | deps
	cmake --preset default

build/asan/build.ninja: | deps
	cmake --preset asan

build: deps build/default/build.ninja
	cmake --build --preset default

run: build
	./build/default/ondrix

test: deps build/default/build.ninja build/asan/build.ninja
	cmake --build --preset default
	cmake --build --preset asan
	ctest --preset asan
	ctest --preset default

clean:
	rm -rf build

.PHONY: art
art: build/default/build.ninja
	cmake --build --preset default --target ondrix_makeart
	QT_QPA_PLATFORM=offscreen ./build/default/ondrix_makeart resources
