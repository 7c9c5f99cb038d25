# Sourced by the scripts that build from Debian's own source packages.
#
# fetch_debian_source WORK PACKAGE[=VERSION]: unpacks the package's source
# into WORK and prints the folder it unpacked. A deb-src entry is made for
# every deb entry the machine has, in a private list and state folder below
# WORK: the system's own apt configuration is never changed. apt checks what
# it fetches against the signed index; dpkg-source checks the tarballs
# against the .dsc.
fetch_debian_source() {
    local work=$1 package=$2
    local name=${package%%=*}
    mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
    local sources="$work/apt/sources.list"
    : >"$sources"
    local file
    shopt -s nullglob
    for file in /etc/apt/sources.list.d/*.sources; do
        awk -v out="$sources" '
            function flush() { if (types ~ /deb/ && uris != "") for (u in U) for (s in S) printf "deb-src %s%s %s %s\n", keyring, U[u], S[s], components >> out; types = uris = ""; keyring = ""; delete U; delete S }
            /^[ \t]*$/ { flush(); next }
            /^Types:/ { types = $0 }
            /^URIs:/ { uris = $0; for (i = 2; i <= NF; i++) U[i] = $i }
            /^Suites:/ { for (i = 2; i <= NF; i++) S[i] = $i }
            /^Components:/ { components = ""; for (i = 2; i <= NF; i++) components = components " " $i }
            /^Signed-By:/ { keyring = "[signed-by=" $2 "] " }
            END { flush() }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[ \t]*deb[ \t]/deb-src /p' "$file" >>"$sources"
    done
    shopt -u nullglob
    [ -s "$sources" ] || { echo "no Debian package sources are configured" >&2; return 1; }
    local apt_private=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=/nonexistent"
                       -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
                       -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
    apt-get "${apt_private[@]}" -qq update >&2
    (cd "$work" && apt-get "${apt_private[@]}" -qq --only-source source "$package" >"$work/source.log" 2>&1) ||
        { cat "$work/source.log" >&2; return 1; }
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -n 1)
    [ -n "$source_dir" ] || { echo "the $name source did not unpack" >&2; return 1; }
    echo "$source_dir"
}
