-- The shared installations archive on a PostgreSQL server. An administrator runs this once, as
-- the owner of an empty database made for it:
--
--     createdb archivio
--     psql -d archivio -v ON_ERROR_STOP=1 -f archivio.sql
--
-- and gives each installer a login of their own in the group "installatori":
--
--     CREATE ROLE mario LOGIN IN ROLE installatori;   -- then a password or a certificate
--
-- Installers may read everything and add installations and records; nobody may change or
-- remove a record. Who wrote a row is the server's own current_user, set by the server whatever
-- the client sends, so that one installer cannot sign as another.

BEGIN;

DO $$
BEGIN
    CREATE ROLE installatori NOLOGIN;
EXCEPTION WHEN duplicate_object THEN
    NULL;
END
$$;

-- The order in which rows reached the server: the laptops fetch what came after the last row
-- they have.
CREATE SEQUENCE arrivo;

CREATE TABLE impianti (
    id uuid PRIMARY KEY,
    codice text NOT NULL,
    nome text NOT NULL,
    titolo text NOT NULL,
    indirizzo text NOT NULL,
    localita text NOT NULL,
    cap text NOT NULL,
    telefono1 text NOT NULL,
    telefono2 text NOT NULL,
    fax text NOT NULL,
    email text NOT NULL,
    note text NOT NULL,
    etichetta text NOT NULL,
    creato timestamptz NOT NULL,
    autore text NOT NULL DEFAULT current_user,
    arrivo bigint NOT NULL DEFAULT nextval('arrivo')
);

CREATE TABLE registrazioni (
    id uuid PRIMARY KEY,
    impianto uuid NOT NULL REFERENCES impianti (id),
    quando timestamptz NOT NULL,
    autore text NOT NULL DEFAULT current_user,
    tipo smallint NOT NULL CHECK (tipo BETWEEN 1 AND 6),
    esito smallint NOT NULL CHECK (esito BETWEEN 1 AND 3),
    record bytea NOT NULL CHECK (length(record) = 2005),
    immagine bytea CHECK (immagine IS NULL OR length(immagine) = 1354),
    differenze text NOT NULL,
    arrivo bigint NOT NULL DEFAULT nextval('arrivo')
);

CREATE INDEX impianti_arrivo ON impianti (arrivo);
CREATE INDEX registrazioni_arrivo ON registrazioni (arrivo);
CREATE INDEX registrazioni_impianto ON registrazioni (impianto);

-- Every new row is signed by whoever is logged in and numbered in the order of arrival. The
-- numbers are taken under a lock held until the transaction ends, so rows become visible in
-- the order of their numbers and a laptop that fetched up to a number has everything before it.
CREATE FUNCTION firma_arrivo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(59347);
    NEW.autore := current_user;
    NEW.arrivo := nextval('arrivo');
    RETURN NEW;
END
$$;

CREATE TRIGGER firma_arrivo BEFORE INSERT ON impianti
    FOR EACH ROW EXECUTE FUNCTION firma_arrivo();
CREATE TRIGGER firma_arrivo BEFORE INSERT ON registrazioni
    FOR EACH ROW EXECUTE FUNCTION firma_arrivo();

REVOKE ALL ON impianti, registrazioni, arrivo FROM PUBLIC;
GRANT SELECT ON impianti, registrazioni TO installatori;
-- The author and the arrival number are not among the columns an installer may give.
GRANT INSERT (id, codice, nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax,
              email, note, etichetta, creato)
    ON impianti TO installatori;
GRANT INSERT (id, impianto, quando, tipo, esito, record, immagine, differenze)
    ON registrazioni TO installatori;
GRANT USAGE ON SEQUENCE arrivo TO installatori;

COMMIT;
