# Sourced by the scripts that build: poker_configure FOLDER [CMAKE ARGUMENTS] configures a Ninja build of
# the game in FOLDER, through ccache when the machine has it.
poker_configure() {
    local folder=$1 launcher=()
    shift
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        # Paths relative to the sources, so that another clone of them finds the same cache entries.
        export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
    fi
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
}
