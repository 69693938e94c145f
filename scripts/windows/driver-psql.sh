#!/usr/bin/env bash
# driver-psql.sh QT LIBPQ: Qt's PostgreSQL driver (qsqlpsql.dll) for the Windows Qt of the cache
# (qt.sh) against the libpq of the cache (libpq.sh), built from Qt Base's own SQL driver sources
# as a project of its own, so that Qt's build and its key stay as they are. Kept in the cache,
# keyed by both; prints the folder whose plugins/sqldrivers holds the driver.
set -euo pipefail
questo=$(realpath "$0")
cd "$(dirname "$0")/../.."
radice=$PWD
source scripts/windows/comune.sh
qt=$1
libpq=$2
[ -e "$qt/.pronto" ] || manca "$qt, Qt for Windows (scripts/windows/qt.sh)"
[ -e "$libpq/.pronto" ] || manca "$libpq, libpq for Windows (scripts/windows/libpq.sh)"
chiave=$( { cat "$questo"; echo "$qt|$libpq"; } | sha256sum | cut -c1-12)
driver=$CACHE_WINDOWS/qsqlpsql-$chiave
if [ -e "$driver/.pronto" ]; then
  echo "$driver"
  exit 0
fi
exec 9>"$driver.lock"
flock 9
[ -e "$driver/.pronto" ] && { echo "$driver"; exit 0; }
rm -rf "$driver" "$driver.lavoro"
{
  # Only the PostgreSQL driver; libpq named outright, the cross build's search roots aside.
  "$qt/bin/qt-cmake" -S "$libpq/sqldrivers" -B "$driver.lavoro" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$radice/cmake/windows/mingw-w64.cmake" \
    "-DCMAKE_INSTALL_PREFIX=$driver" -DFEATURE_sql_psql=ON -DFEATURE_sql_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    -DFEATURE_sql_ibase=OFF "-DPostgreSQL_INCLUDE_DIR=$libpq/include" \
    "-DPostgreSQL_TYPE_INCLUDE_DIR=$libpq/include" "-DPostgreSQL_LIBRARY=$libpq/lib/libpq.a" \
    > "$driver.configure.log" 2>&1 || { tail -30 "$driver.configure.log"; exit 1; }
  nice -n 10 cmake --build "$driver.lavoro" > "$driver.build.log" 2>&1 ||
    { tail -30 "$driver.build.log"; exit 1; }
  cmake --install "$driver.lavoro" > /dev/null
  [ -f "$driver/plugins/sqldrivers/qsqlpsql.dll" ] || manca "qsqlpsql.dll in $driver after its build"
} >&2
rm -rf "$driver.lavoro" "$driver.configure.log" "$driver.build.log"
touch "$driver/.pronto"
echo "$driver"
