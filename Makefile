# The two commands (and the benchmarks): install what is missing, configure, build, run.
#   make demo   build the programs and show each of them at work
#   make test   build with sanitizers under GCC and Clang and run every test, and the tests of
#               tasks on threads under ThreadSanitizer
#   make bench  build optimised and run the benchmarks
#   make install  build optimised, without sanitizers, and install into $(PREFIX)
# WIN16_I386=OFF builds natively (64-bit) instead of as 32-bit x86 code.

BUILD      ?= build
CLANGBUILD ?= build/clang
BENCHBUILD ?= build/bench
TSANBUILD  ?= build/tsan
# The tests that drive a session on a virtual desktop.
DESKTOP_TESTS := '^(DesktopTest|UnderWindowManager)\.'
INSTALLBUILD ?= build/release
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
# ON: the session and its programs are 32-bit x86 code (Debian's i386 multiarch); OFF: native.
WIN16_I386 ?= ON

# Debian packages the project needs, each for one job (the README says which).
PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libpng-dev libcairo2-dev libfreetype-dev xfonts-75dpi \
            poppler-utils fonts-liberation2 hyperfine time \
            libsdl2-dev libx11-dev libxtst-dev xvfb xdotool openbox desktop-file-utils \
            chromium chromium-driver python3-selenium
# ... and for the 32-bit build, the compilers' 32-bit libraries and the i386 libraries.
ifeq ($(WIN16_I386),ON)
PACKAGES += gcc-multilib g++-multilib \
            libpng-dev:i386 libcairo2-dev:i386 libfreetype-dev:i386 libsdl2-dev:i386 \
            libgtest-dev:i386 libgmock-dev:i386 libbenchmark-dev:i386 libx11-dev:i386 libxtst-dev:i386
endif
CMAKE_ARCH := -DWIN16_I386=$(WIN16_I386)

.PHONY: all deps build demo test bench install clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	arch=""; case "$$missing" in *:i386*) \
	  dpkg --print-foreign-architectures | grep -qx i386 || arch="dpkg --add-architecture i386";; esac; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    { [ -z "$$arch" ] || $$arch; } && \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends$$missing; \
	  else \
	    echo "These Debian packages are missing. Install them, then run make again:"; \
	    [ -z "$$arch" ] || echo "  sudo $$arch"; \
	    [ -z "$$arch" ] || echo "  sudo apt-get update"; \
	    echo "  sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIN16_SANITIZE=ON $(CMAKE_ARCH)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The demo builds only what it runs (target `programs`), not the tests.
demo: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target programs
	@bash examples/demo.sh $(BUILD)

test: build
	cmake -S . -B $(CLANGBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIN16_SANITIZE=ON $(CMAKE_ARCH) \
	      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DWIN16_FUZZ=ON
	cmake --build $(CLANGBUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(CLANGBUILD) && ctest --output-on-failure -j $(JOBS) -L fuzz
	# The tests of tasks on threads (label "threads") once more under ThreadSanitizer, which has
	# no 32-bit runtime: a native build of only what they need.
	cmake -S . -B $(TSANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIN16_I386=OFF -DWIN16_TSAN=ON \
	      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
	cmake --build $(TSANBUILD) -j $(JOBS) --target session_tests instances_tests desktop_tests
	# The desktop tests judge clicks by the desktop's times, which a loaded machine under
	# ThreadSanitizer's slowdown cannot keep: two at a time.
	cd $(TSANBUILD) && TSAN_OPTIONS=halt_on_error=1:suppressions=$(CURDIR)/tests/tsan.supp ctest --output-on-failure -j $(JOBS) -L threads -E $(DESKTOP_TESTS)
	cd $(TSANBUILD) && TSAN_OPTIONS=halt_on_error=1:suppressions=$(CURDIR)/tests/tsan.supp ctest --output-on-failure -j 2 -L threads -R $(DESKTOP_TESTS)

bench: deps
	cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIN16_BENCH=ON $(CMAKE_ARCH)
	cmake --build $(BENCHBUILD) -j $(JOBS)
	@bash bench/run.sh $(BENCHBUILD)

# The programs and win into $(PREFIX)/bin, a desktop entry for each Windows program into
# $(PREFIX)/share/applications. Installed programs are built optimised and without sanitizers.
install: deps
	cmake -S . -B $(INSTALLBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARCH)
	cmake --build $(INSTALLBUILD) -j $(JOBS)
	cmake --install $(INSTALLBUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
