# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run   - install what is missing, build, and play the game
#   make test  - the same set-up, then every test headless
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# SANITIZE=1: the same targets in a tree of their own built with
# AddressSanitizer and UndefinedBehaviorSanitizer (see "Sanitizers" below).
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
else
BUILD ?= build
endif
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev \
            libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
# Installing and packaging, and their checks (make install, make deb).
PACKAGES += dpkg-dev file desktop-file-utils appstream lintian man-db
# The tests in a real X server: Xvfb, a window manager, key presses, screenshots.
PACKAGES += xvfb openbox xdotool x11-utils imagemagick python3
# Ninja schedules both cores better than make; clang-format 14 keeps the layout.
PACKAGES += ninja-build clang-format
# The tests in a real Wayland compositor: weston (headless), Qt's Wayland
# platform, and XWayland for X11 programs under it.
PACKAGES += weston qt6-wayland xwayland

.PHONY: run test build deps configure bench clean format format-check

run: build
	cd $(BUILD)/game && $(RUN_ENV) ./velorix

test: build
	cd $(BUILD) && $(RUN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: build
	cd $(BUILD)/game && QT_QPA_PLATFORM=offscreen ../bench/vx_bench

build: configure
	$(RUN_ENV) cmake --build $(BUILD) -j $(JOBS)

# ccache, where a developer has it, makes rebuilds in several trees cheap.
# Paths relative to the tree let one clone reuse what another compiled.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A tree already configured keeps its generator (see `configure`).
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja)
export CCACHE_BASEDIR := $(CURDIR)

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) $(BUILD_TYPE_ARGS) \
	  $(LAUNCHER) $(CMAKE_ARGS)

# Installs the Debian packages that are missing (as root), or says how.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null || exit 1; \
	  else \
	    echo "Missing packages. Run as root:"; echo "  apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

clean:
	rm -rf $(BUILD)

# --- Installing from source and the Debian package (README "Install") ---
# make install [PREFIX=/usr/local] [DESTDIR=...]; make uninstall removes it again.
.PHONY: install uninstall deb deb-check
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DBUILD="$(abspath $(BUILD))" -P cmake/uninstall.cmake

# The package lands in $(BUILD)/package.
deb: build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/package/*.deb

# The package as a distribution would check it.
deb-check: deb
	lintian --fail-on error --info $(BUILD)/package/velorix_*.deb

# Plays every race route headless with the tree's program; each route script
# ends with expect lines, so status 0 means the race ran exactly as recorded.
.PHONY: routes
routes: build
	@cd $(BUILD)/game && for route in $(CURDIR)/tests/race/routes/*.vxs; do \
	  $(RUN_ENV) QT_QPA_PLATFORM=offscreen ./velorix --headless --seed 1 --script "$$route" >/dev/null \
	    || { echo "route $$(basename $$route) did not run as recorded"; exit 1; }; \
	done; echo "every race route ran as recorded"

# --- Sanitizers and random input: make sanitize, make fuzz ---
# SANITIZE=1 builds in $(BUILD) = build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery: the first finding fails) and runs
# with leak checks on: `make test SANITIZE=1` is the whole suite under them.
# -O1 and line tables only (-g1) keep the build short; the benchmarks are not
# built there. `make sanitize` is that, then a seeded random-input run of the
# headless runner under them. FUZZ_SEED repeats a run.
SAN_FLAGS := -O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all
# No strict_string_checks: libxcb hands strndup buffers without a final NUL
# (legal for strndup), which that check reports inside the system library.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
           UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp
ifeq ($(SANITIZE),1)
# The flags go in the Debug flags, which CMake would otherwise set to a full -g.
# A tree for checking, not editing: a unity build parses the headers shared by
# a target's files once for every few files, about half the processor time.
BUILD_TYPE_ARGS := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(SAN_FLAGS)" -DVX_BENCH=OFF \
                   -DCMAKE_UNITY_BUILD=ON
RUN_ENV := $(SAN_ENV)
else
BUILD_TYPE_ARGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
FUZZ_SEED ?= $(shell date +%s)
FUZZ_RUNS ?= 120
FUZZ_STEPS ?= 150
FUZZ = ../tools/fuzz/vx_fuzz --seed $(FUZZ_SEED) --runs $(FUZZ_RUNS) --steps $(FUZZ_STEPS)

.PHONY: sanitize fuzz
sanitize:
	$(MAKE) test SANITIZE=1
	$(MAKE) fuzz SANITIZE=1

fuzz: build
	cd $(BUILD)/game && $(RUN_ENV) QT_QPA_PLATFORM=offscreen $(FUZZ)

# Random play in a real X server (Xvfb + openbox + xdotool), each session
# recorded and run headless: every recording must reproduce. The suite plays
# 130 s with a fixed seed; this plays X11_FUZZ_SECONDS over X11_FUZZ_SESSIONS
# sessions with a new seed (X11_FUZZ_SEED repeats a run). A recording that
# does not reproduce is kept in the game folder, named by seed and session.
X11_FUZZ_SEED ?= $(shell date +%s)
X11_FUZZ_SECONDS ?= 600
X11_FUZZ_SESSIONS ?= 12
.PHONY: x11-fuzz
x11-fuzz: build
	cd $(BUILD)/game && $(RUN_ENV) python3 $(CURDIR)/tests/x11/x11_fuzz.py ./velorix --seed $(X11_FUZZ_SEED) \
	  --seconds $(X11_FUZZ_SECONDS) --sessions $(X11_FUZZ_SESSIONS)

# --- Layout: clang-format 14 over every tracked C++ file (.clang-format) ---
FORMAT = git ls-files -z '*.cpp' '*.h' | xargs -0 -n 16 -P $(JOBS) clang-format
format: deps
	$(FORMAT) -i

# Fails on any difference, naming the file and line (CI runs it).
format-check: deps
	$(FORMAT) --dry-run -Werror
