# Front door. The presets in CMakePresets.json do the real work.
.PHONY: all demo test test-default test-asan bench format clean

all:
	cmake --preset default >/dev/null
	cmake --build --preset default

demo: all
	./build/default/examples/wfx_demo

test: test-default test-asan

test-default:
	cmake --preset default >/dev/null
	cmake --build --preset default
	ctest --preset default

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	./build/bench/bench/wfx_bench $(BENCH_ARGS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
