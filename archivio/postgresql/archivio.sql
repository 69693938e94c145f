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
-- A server made by an earlier version of this file is brought up to date with the numbered
-- scripts beside it, each once and in order (aggiorna-2.sql brings version 1 to 2,
-- aggiorna-3.sql version 2 to 3):
--
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-2.sql
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-3.sql
--
-- Installers may read everything and add installations and records; nobody may change or
-- remove a record. Who wrote a row is the login that wrote it (session_user), set by the server
-- whatever the client sends or whichever role it takes on, so that one installer cannot sign as
-- another. An installation is removed for the whole team, with its records, only through
-- elimina_impianto(), which notes who removed what and when in a table rows are only ever
-- added to.
--
-- Nothing an installer makes can change what the functions below do: each fixes its
-- search_path (temporary objects last) and names every object with its schema, and installers
-- may make neither temporary objects nor objects in the schema public.

BEGIN;

-- Everything below goes into the schema public of the fresh database.
SET LOCAL search_path = pg_catalog, public;

DO $$
BEGIN
    CREATE ROLE installatori NOLOGIN;
EXCEPTION WHEN duplicate_object THEN
    NULL;
END
$$;

-- The version of these tables, which the program checks at every connection.
CREATE TABLE public.versione (
    numero integer NOT NULL
);
INSERT INTO public.versione (numero) VALUES (3);

-- The order in which rows reached the server: the laptops fetch what came after the last row
-- they have. Only the functions below take its numbers.
CREATE SEQUENCE public.arrivo;

-- Held by whoever is numbering rows, until the end of the transaction. Nobody but the functions
-- below may lock it, so no session outside them can stop the team's syncs.
CREATE TABLE public.turno ();

CREATE TABLE public.impianti (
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
    autore text NOT NULL,   -- set by firma_arrivo()
    arrivo bigint NOT NULL  -- set by firma_arrivo()
);

-- The lengths are the program's: the build checks them against its own constants.
CREATE TABLE public.registrazioni (
    id uuid PRIMARY KEY,
    impianto uuid NOT NULL REFERENCES public.impianti (id),
    quando timestamptz NOT NULL,
    autore text NOT NULL,   -- set by firma_arrivo()
    tipo smallint NOT NULL CHECK (tipo BETWEEN 1 AND 9),
    esito smallint NOT NULL CHECK (esito BETWEEN 1 AND 3),
    record bytea NOT NULL CHECK (length(record) = 2005),
    immagine bytea CHECK (immagine IS NULL OR length(immagine) = 1354),
    differenze text NOT NULL,
    arrivo bigint NOT NULL  -- set by firma_arrivo()
);

-- The installations removed for the whole team: which, with what, by whom and when. A row is
-- never changed or removed, and keeps the installation from coming back: a laptop that had not
-- heard of the removal yet sends its rows again, and the server leaves them out.
CREATE TABLE public.eliminazioni (
    impianto uuid PRIMARY KEY,
    codice text,   -- NULL when the server never had the installation
    nome text,
    registrazioni integer NOT NULL, -- the records removed with it
    eliminato timestamptz NOT NULL, -- when the installer removed it, by the laptop's clock
    ricevuto timestamptz NOT NULL DEFAULT now(),
    autore text NOT NULL,
    arrivo bigint NOT NULL
);

CREATE INDEX impianti_arrivo ON public.impianti (arrivo);
CREATE INDEX eliminazioni_arrivo ON public.eliminazioni (arrivo);
CREATE INDEX registrazioni_arrivo ON public.registrazioni (arrivo);
CREATE INDEX registrazioni_impianto ON public.registrazioni (impianto);

-- Every new row is signed by whoever is logged in and numbered in the order of arrival, with one
-- number. The numbers are taken under a lock held until the transaction ends, so rows become
-- visible in the order of their numbers and a laptop that fetched up to a number has everything
-- before it. A row of a removed installation is left out; the removal takes the same lock, so a
-- row and a removal of its installation never cross. Runs with the rights of this file's owner,
-- since installers may neither lock the turn nor take numbers themselves.
CREATE FUNCTION public.firma_arrivo() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    rimosso boolean;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    IF TG_TABLE_NAME = 'impianti' THEN
        rimosso := EXISTS (SELECT 1 FROM public.eliminazioni e WHERE e.impianto = NEW.id);
    ELSE
        rimosso := EXISTS (SELECT 1 FROM public.eliminazioni e WHERE e.impianto = NEW.impianto);
    END IF;
    IF rimosso THEN
        RETURN NULL;
    END IF;
    NEW.autore := session_user;
    NEW.arrivo := pg_catalog.nextval('public.arrivo'::pg_catalog.regclass);
    RETURN NEW;
END
$$;

CREATE TRIGGER firma_arrivo BEFORE INSERT ON public.impianti
    FOR EACH ROW EXECUTE FUNCTION public.firma_arrivo();
CREATE TRIGGER firma_arrivo BEFORE INSERT ON public.registrazioni
    FOR EACH ROW EXECUTE FUNCTION public.firma_arrivo();

CREATE FUNCTION public.solo_aggiunte() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'le eliminazioni degli impianti non si modificano';
END
$$;

CREATE TRIGGER solo_aggiunte BEFORE UPDATE OR DELETE OR TRUNCATE ON public.eliminazioni
    FOR EACH STATEMENT EXECUTE FUNCTION public.solo_aggiunte();

-- Removes an installation with its records for the whole team and notes it: who (the login,
-- whatever role it took on), when, which installation and how many records. Runs with the
-- rights of this file's owner, since installers may not remove rows themselves. Removing one
-- already removed, or one the server never had, does nothing more than note it once. Gives the
-- number of records removed. The time is the laptop's, kept within sense: never before the
-- installation was made, never after now. An installer removes at most 5 installations in an
-- hour (no single statement empties the team's archive); beyond that the server refuses with
-- SQLSTATE P5934, and the owner of the database, who has no such bound, may remove the others.
CREATE FUNCTION public.elimina_impianto(da_eliminare uuid, eliminato_il timestamptz)
    RETURNS integer LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tolte integer;
    c text;
    n text;
    fatto timestamptz;
    limite CONSTANT integer := 5;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    IF EXISTS (SELECT 1 FROM public.eliminazioni e WHERE e.impianto = da_eliminare) THEN
        RETURN 0;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = session_user
                   AND r.rolsuper)
       AND session_user <> (SELECT pg_catalog.pg_get_userbyid(d.datdba)
                            FROM pg_catalog.pg_database d
                            WHERE d.datname = pg_catalog.current_database())
       AND (SELECT pg_catalog.count(*) FROM public.eliminazioni e
            WHERE e.autore = session_user
              AND e.ricevuto > pg_catalog.now() - interval '1 hour') >= limite THEN
        RAISE EXCEPTION USING ERRCODE = 'P5934', MESSAGE = pg_catalog.format(
            'già %s impianti eliminati da %s nell''ultima ora, il massimo: gli altri restano in '
            'attesa, o li elimina l''amministratore con elimina_impianto()', limite, session_user);
    END IF;
    SELECT i.codice, i.nome, i.creato INTO c, n, fatto FROM public.impianti i
        WHERE i.id = da_eliminare;
    DELETE FROM public.registrazioni r WHERE r.impianto = da_eliminare;
    GET DIAGNOSTICS tolte = ROW_COUNT;
    DELETE FROM public.impianti i WHERE i.id = da_eliminare;
    INSERT INTO public.eliminazioni (impianto, codice, nome, registrazioni, eliminato, autore,
                                     arrivo)
        VALUES (da_eliminare, c, n, tolte,
                LEAST(GREATEST(COALESCE(eliminato_il, pg_catalog.now()),
                               COALESCE(fatto, '-infinity')), pg_catalog.now()),
                session_user, pg_catalog.nextval('public.arrivo'::pg_catalog.regclass));
    RETURN tolte;
END
$$;

-- Installers make nothing of their own here: no temporary objects, nothing in public.
DO $$
BEGIN
    EXECUTE pg_catalog.format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC',
                              pg_catalog.current_database());
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

REVOKE ALL ON public.versione, public.turno, public.impianti, public.registrazioni,
              public.eliminazioni, public.arrivo FROM PUBLIC;
REVOKE ALL ON FUNCTION public.elimina_impianto(uuid, timestamptz) FROM PUBLIC;
REVOKE ALL ON FUNCTION public.firma_arrivo() FROM PUBLIC;
REVOKE ALL ON FUNCTION public.solo_aggiunte() FROM PUBLIC;
GRANT SELECT ON public.versione, public.impianti, public.registrazioni, public.eliminazioni
    TO installatori;
GRANT EXECUTE ON FUNCTION public.elimina_impianto(uuid, timestamptz) TO installatori;
-- The author and the arrival number are not among the columns an installer may give.
GRANT INSERT (id, codice, nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax,
              email, note, etichetta, creato)
    ON public.impianti TO installatori;
GRANT INSERT (id, impianto, quando, tipo, esito, record, immagine, differenze)
    ON public.registrazioni TO installatori;

COMMIT;
