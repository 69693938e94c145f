#!/usr/bin/env bash
# server-postgres-tcp.sh avvia|ferma FOLDER: a PostgreSQL server of the tests' own on TCP, for
# the programs that cannot reach a Unix socket (the Windows build under wine) and for the TLS
# checks. `avvia` makes a fresh cluster in FOLDER (which must not exist) listening on
# 127.0.0.1 only, with TLS on, its certificate signed by a CA made for this run
# (FOLDER/ca.crt; a second CA that signed nothing, FOLDER/altra-ca.crt, for a refusal), the
# superuser "amministratore" without a password; it writes the port into FOLDER/porta last.
# The cluster itself lives in a temporary folder of its own (FOLDER/server names it), which the
# server's account can reach. `ferma` stops it and removes both. Run as root, the server runs
# as nobody, since PostgreSQL refuses root.
set -euo pipefail
azione=$1
cartella=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "initdb not found under /usr/lib/postgresql (postgresql)" >&2; exit 1; }
come_server() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}

case "$azione" in
ferma)
  if [ -f "$cartella/server" ]; then
    server=$(cat "$cartella/server")
    come_server "$bin/pg_ctl" -D "$server/dati" -m immediate -w stop > /dev/null || true
    rm -rf "$server"
  fi
  rm -rf "$cartella"
  ;;
avvia)
  [ ! -e "$cartella" ] || "$0" ferma "$cartella" # what an interrupted run left
  command -v openssl > /dev/null || { echo "openssl not found (openssl)" >&2; exit 1; }
  mkdir "$cartella"
  cartella=$(realpath "$cartella")
  server=$(mktemp -d)
  echo "$server" > "$cartella/server"
  cd "$server"
  # The CA, and the server's certificate for the address the clients name (verify-full).
  for ca in ca altra-ca; do
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Prova $ca" \
      -keyout "$ca.key" -out "$ca.crt" 2> /dev/null
  done
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout server.key \
    -out server.csr 2> /dev/null
  printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' > estensioni
  openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 \
    -extfile estensioni -out server.crt 2> /dev/null
  chmod 600 server.key
  cp ca.crt altra-ca.crt "$cartella/"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$server" server.key server.crt
  come_server "$bin/initdb" -D "$server/dati" -U amministratore --auth=trust -E UTF8 \
    --no-sync --no-instructions > initdb.log 2>&1 || { cat initdb.log >&2; exit 1; }
  # Trust on the loopback address, with TLS or without: the tests choose.
  echo "host all all 127.0.0.1/32 trust" > "$server/dati/pg_hba.conf"
  opzioni="-c listen_addresses=127.0.0.1 -c fsync=off -c ssl=on"
  opzioni+=" -c ssl_cert_file=$server/server.crt -c ssl_key_file=$server/server.key"
  for _ in 1 2 3 4 5; do
    porta=$((20000 + RANDOM % 40000))
    if come_server "$bin/pg_ctl" -D "$server/dati" -l "$server/server.log" -w \
         -o "-k $server -p $porta $opzioni" \
         start > /dev/null; then
      echo "$porta" > "$cartella/porta.scrittura"
      mv "$cartella/porta.scrittura" "$cartella/porta"
      exit 0
    fi
  done
  cat "$server/server.log" >&2
  exit 1
  ;;
*)
  echo "usage: server-postgres-tcp.sh avvia|ferma FOLDER" >&2
  exit 2
  ;;
esac
