# The real screen reader, Orca, listening to the program: its speech goes through speech-dispatcher to a
# file instead of a sound card, one line per utterance as "LANGUAGE<TAB>TEXT". Sourced after lib.sh by a
# test that runs inside xvfb-run and dbus-run-session, after e2e_begin (which starts the accessibility bus).
#
# Orca takes its time: it answers events in its own order and asks the program back for names, so every
# check waits for the speech it expects, with a generous deadline, and never on a fixed pause alone.

ORCA_PID=""
ORCA_IN_NAMESPACE=""
SPEECHD_PID=""
WM_PID=""

# Prepares a home of its own (no sound card: ALSA's null device), speech-dispatcher with a single output
# module that writes to the file, the window manager, the screen reader switched on in the desktop's
# settings, then Orca itself, and waits until Orca says it runs.
orca_begin() {
    export HOME=$E2E_WORK/home
    export XDG_RUNTIME_DIR=$E2E_WORK/run
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

    SPOKEN=$E2E_WORK/spoken.txt
    : >"$SPOKEN"
    local conf=$E2E_WORK/speechd
    mkdir -p "$conf/modules"
    cat >"$conf/speechd.conf" <<EOF
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule tofile
DefaultLanguage "en"
AudioOutputMethod "alsa"
LogLevel 1
EOF
    # The module's command gets the text in $DATA and the language in $LANGUAGE; it writes one line.
    cat >"$conf/modules/tofile.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \'\$LANGUAGE\' \'\$DATA\' >> $SPOKEN"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
EOF
    local socket=$XDG_RUNTIME_DIR/speechd.sock
    speech-dispatcher -s -t 0 -C "$conf" -c unix_socket -S "$socket" -m /usr/lib/speech-dispatcher-modules \
        -L "$E2E_WORK" >"$E2E_WORK/speechd.out" 2>&1 &
    SPEECHD_PID=$!
    export SPEECHD_ADDRESS=unix_socket:$socket
    for _ in $(seq 1 100); do
        [ -S "$socket" ] && break
        sleep 0.1
    done
    [ -S "$socket" ] || e2e_fail "speech-dispatcher did not start"

    openbox >"$E2E_WORK/openbox.out" 2>&1 &
    WM_PID=$!
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

    trap 'orca_end; e2e_end' EXIT
    orca_mark
    orca_start
    orca_wait 'Screen reader on' 60
}

# Starts Orca. Orca will not start while another Orca of the same user runs anywhere on the machine (another
# test's, on a busy build machine): in a process namespace of its own it sees none, and it goes with the
# namespace when it is told to end. Where the system gives no such namespace, the test waits for the other
# Orcas to end first, for at most 150 s, and fails saying so.
orca_start() {
    local orca=(orca --debug-file="$E2E_WORK/orca.debug")
    if unshare --pid --fork --mount-proc true 2>/dev/null; then
        unshare --pid --fork --mount-proc --kill-child "${orca[@]}" >"$E2E_WORK/orca.out" 2>&1 &
        ORCA_IN_NAMESPACE=yes
    else
        local deadline=$((SECONDS + 150))
        while pgrep -u "$(id -u)" -x orca >/dev/null; do
            [ "$SECONDS" -lt "$deadline" ] || orca_fail "another Orca of this user kept running for 150 s"
            sleep 1
        done
        "${orca[@]}" >"$E2E_WORK/orca.out" 2>&1 &
    fi
    ORCA_PID=$!
}

# Ends what orca_begin started, each by its own process id. Orca in a namespace of its own is the child of
# unshare, which leaves the signals to it.
orca_end() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$ORCA_PID" ] && [ -n "$ORCA_IN_NAMESPACE" ] && orca_stop "$(pgrep -P "$ORCA_PID")"
    local pid
    for pid in "$ORCA_PID" "$WM_PID" "$SPEECHD_PID"; do
        orca_stop "$pid"
    done
    return 0
}

# Ends one process: told to, then forced after 5 s.
orca_stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    e2e_await_end "$pid" 50
    return 0
}

# Remembers where the speech heard so far ends: orca_wait and orca_since look at what comes after it.
orca_mark() {
    ORCA_MARK=$(wc -l <"$SPOKEN")
}

# What was said since the mark, one utterance a line, without the language.
orca_since() {
    tail -n "+$((ORCA_MARK + 1))" "$SPOKEN" | cut -f 2-
}

# What was said since the mark, with the language of each line ("en<TAB>text").
orca_since_with_language() {
    tail -n "+$((ORCA_MARK + 1))" "$SPOKEN"
}

# What was said since the mark as one line: speech-dispatcher cuts a message into its sentences.
orca_heard() {
    orca_since | tr '\n' ' ' | tr -s ' '
    echo
}

# Waits until what was said since the mark (as one line, see orca_heard) matches the extended regular
# expression, for at most SECONDS (30 unless told); fails with what was said when it does not come.
orca_wait() {
    local pattern=$1 seconds=${2:-30}
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        orca_heard | grep -Eq -- "$pattern" && return 0
        sleep 0.2
    done
    orca_fail "Orca did not say /$pattern/ within $seconds s"
}

# Waits until the speech has been quiet for a second (at most SECONDS, 20 unless told): Orca has said what
# it had to say about the last step.
orca_settle() {
    local seconds=${1:-20} last now quiet=0
    local deadline=$((SECONDS + seconds))
    last=$(wc -l <"$SPOKEN")
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.5
        now=$(wc -l <"$SPOKEN")
        if [ "$now" = "$last" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 2 ] && return 0
        else
            quiet=0
            last=$now
        fi
    done
}

# ORCA_DEBUG_COPY names a file to keep Orca's debug log in, for a failure that needs to know why Orca said
# what it said; what Orca printed itself comes with the failure.
orca_fail() {
    [ -n "${ORCA_DEBUG_COPY:-}" ] && cp "$E2E_WORK/orca.debug" "$ORCA_DEBUG_COPY"
    echo "FAIL: $*" >&2
    [ -s "$E2E_WORK/orca.out" ] && sed 's/^/orca: /' "$E2E_WORK/orca.out" | tail -n 5 >&2
    echo "--- said since the last step:" >&2
    orca_since_with_language >&2
    exit 1
}

# Presses keys in the program's window (xdotool key names), after setting the mark.
orca_keys() {
    orca_mark
    xdotool key --delay 150 "$@"
}

# Writes what was said since the mark into the transcript, under a heading for the step.
orca_log() {
    {
        echo "== $1"
        orca_since_with_language | sed 's/^/   /'
    } >>"$TRANSCRIPT"
}
