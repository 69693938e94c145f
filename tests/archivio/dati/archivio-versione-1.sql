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
-- the client sends, so that one installer cannot sign as another. An installation is removed
-- for the whole team, with its records, only through elimina_impianto(), which notes who
-- removed what and when in a table rows are only ever added to.

BEGIN;

-- Everything below goes into the schema public of the fresh database.
SET LOCAL search_path = public;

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

-- The installations removed for the whole team: which, with what, by whom and when. A row is
-- never changed or removed, and keeps the installation from coming back: a laptop that had not
-- heard of the removal yet sends its rows again, and the server leaves them out.
CREATE TABLE eliminazioni (
    impianto uuid PRIMARY KEY,
    codice text,   -- NULL when the server never had the installation
    nome text,
    registrazioni integer NOT NULL, -- the records removed with it
    eliminato timestamptz NOT NULL, -- when the installer removed it, by the laptop's clock
    ricevuto timestamptz NOT NULL DEFAULT now(),
    autore text NOT NULL,
    arrivo bigint NOT NULL
);

CREATE INDEX impianti_arrivo ON impianti (arrivo);
CREATE INDEX eliminazioni_arrivo ON eliminazioni (arrivo);
CREATE INDEX registrazioni_arrivo ON registrazioni (arrivo);
CREATE INDEX registrazioni_impianto ON registrazioni (impianto);

-- Every new row is signed by whoever is logged in and numbered in the order of arrival. The
-- numbers are taken under a lock held until the transaction ends, so rows become visible in
-- the order of their numbers and a laptop that fetched up to a number has everything before it.
-- A row of a removed installation is left out; the removal takes the same lock, so a row and a
-- removal of its installation never cross.
CREATE FUNCTION firma_arrivo() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    rimosso boolean;
BEGIN
    PERFORM pg_advisory_xact_lock(59347);
    IF TG_TABLE_NAME = 'impianti' THEN
        rimosso := EXISTS (SELECT 1 FROM eliminazioni WHERE impianto = NEW.id);
    ELSE
        rimosso := EXISTS (SELECT 1 FROM eliminazioni WHERE impianto = NEW.impianto);
    END IF;
    IF rimosso THEN
        RETURN NULL;
    END IF;
    NEW.autore := current_user;
    NEW.arrivo := nextval('arrivo');
    RETURN NEW;
END
$$;

CREATE TRIGGER firma_arrivo BEFORE INSERT ON impianti
    FOR EACH ROW EXECUTE FUNCTION firma_arrivo();
CREATE TRIGGER firma_arrivo BEFORE INSERT ON registrazioni
    FOR EACH ROW EXECUTE FUNCTION firma_arrivo();

CREATE FUNCTION solo_aggiunte() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'le eliminazioni degli impianti non si modificano';
END
$$;

CREATE TRIGGER solo_aggiunte BEFORE UPDATE OR DELETE OR TRUNCATE ON eliminazioni
    FOR EACH STATEMENT EXECUTE FUNCTION solo_aggiunte();

-- Removes an installation with its records for the whole team and notes it: who (the login,
-- whatever role it took on), when, which installation and how many records. Runs with the
-- rights of this file's owner, since installers may not remove rows themselves. Removing one
-- already removed, or one the server never had, does nothing more than note it once. Gives the
-- number of records removed.
CREATE FUNCTION elimina_impianto(da_eliminare uuid, eliminato_il timestamptz)
    RETURNS integer LANGUAGE plpgsql SECURITY DEFINER
    -- Only this database's own tables, never a temporary table of the caller's.
    SET search_path = public, pg_temp AS $$
DECLARE
    tolte integer;
    c text;
    n text;
BEGIN
    PERFORM pg_advisory_xact_lock(59347);
    IF EXISTS (SELECT 1 FROM eliminazioni WHERE impianto = da_eliminare) THEN
        RETURN 0;
    END IF;
    SELECT codice, nome INTO c, n FROM impianti WHERE id = da_eliminare;
    DELETE FROM registrazioni WHERE impianto = da_eliminare;
    GET DIAGNOSTICS tolte = ROW_COUNT;
    DELETE FROM impianti WHERE id = da_eliminare;
    INSERT INTO eliminazioni (impianto, codice, nome, registrazioni, eliminato, autore, arrivo)
        VALUES (da_eliminare, c, n, tolte, COALESCE(eliminato_il, now()), session_user,
                nextval('arrivo'));
    RETURN tolte;
END
$$;

REVOKE ALL ON impianti, registrazioni, eliminazioni, arrivo FROM PUBLIC;
REVOKE ALL ON FUNCTION elimina_impianto(uuid, timestamptz) FROM PUBLIC;
GRANT SELECT ON impianti, registrazioni, eliminazioni TO installatori;
GRANT EXECUTE ON FUNCTION elimina_impianto(uuid, timestamptz) TO installatori;
-- The author and the arrival number are not among the columns an installer may give.
GRANT INSERT (id, codice, nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax,
              email, note, etichetta, creato)
    ON impianti TO installatori;
GRANT INSERT (id, impianto, quando, tipo, esito, record, immagine, differenze)
    ON registrazioni TO installatori;
GRANT USAGE ON SEQUENCE arrivo TO installatori;

COMMIT;
