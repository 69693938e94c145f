#!/usr/bin/env bash
# sorgenti-debian.sh FOLDER PACKAGE[=VERSION]: fetches a Debian source package into FOLDER and
# unpacks it there; prints the unpacked folder. The machine's apt configuration stays as it
# is: the deb-src entry, the package lists and apt's caches live in a private folder inside
# FOLDER, made from the Debian mirror the machine already uses.
set -euo pipefail
source "$(dirname "$0")/comune.sh"
destinazione=$1
pacchetto=$2
richiedi apt-get "Debian's apt"
richiedi dpkg-source "apt-get install dpkg-dev, or scripts/install-deps.sh --windows"

# The Debian archive entries of the machine's sources, one "URI|suites|keyring" line each, from
# both the one-line and the deb822 formats.
voci_debian() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    # deb [options] URI suite components...
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\).*/\2|\3|/p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    awk 'function fine() { if (tipo ~ /(^| )deb( |$)/ && uri != "") print uri "|" suite "|" chiave;
                           tipo = uri = suite = chiave = "" }
         /^[[:space:]]*$/ { fine(); next }
         /^Types:/ { sub(/^Types:[[:space:]]*/, ""); tipo = $0 }
         /^URIs:/ { uri = $2 }
         /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suite = $0 }
         /^Signed-By:/ { chiave = $2 }
         END { fine() }' "$f"
  done
}

privato="$destinazione/apt-${pacchetto%%=*}"
mkdir -p "$privato/lists/partial" "$privato/archives/partial"
: > "$privato/sources.list"
while IFS='|' read -r uri suite chiave; do
  case "$uri" in */debian | */debian/) ;; *) continue ;; esac
  [ -n "$chiave" ] || chiave=/usr/share/keyrings/debian-archive-keyring.gpg
  for s in $suite; do
    echo "deb-src [signed-by=$chiave] $uri $s main" >> "$privato/sources.list"
  done
done < <(voci_debian)
[ -s "$privato/sources.list" ] ||
  manca "a Debian mirror in the machine's apt sources (/etc/apt/sources.list*)"

opzioni=(-o "Dir::Etc::sourcelist=$privato/sources.list" -o Dir::Etc::sourceparts=-
         -o "Dir::State::Lists=$privato/lists" -o "Dir::Cache=$privato"
         -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
         -o "Dir::Cache::archives=$privato/archives" -o APT::Sandbox::User=root)
apt-get "${opzioni[@]}" -qq update >&2 ||
  manca "the Debian mirror's sources ($(cut -d' ' -f3 "$privato/sources.list" | sort -u | tr '\n' ' ')unreachable)"
cd "$destinazione"
apt-get "${opzioni[@]}" -qq source "$pacchetto" >&2 || manca "the source of $pacchetto on the Debian mirror"
ls -d "$destinazione/${pacchetto%%=*}"-*/ | head -1
