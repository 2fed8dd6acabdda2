# Sourced by the build scripts: configure_tree DIR [cmake options...] sets up one
# build tree. Debug information is line tables only (-g1): sanitizer reports keep
# their file and line, while each of the trees' many test programs stays a
# fraction of its full-debug size, so four trees fit a small CI disk.
# ORVEL_WARNINGS_AS_ERRORS=ON fails the build on a warning in the project's sources.
configure_tree() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
          "-DORVEL_WARNINGS_AS_ERRORS=${ORVEL_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
}
