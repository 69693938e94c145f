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
-- aggiorna-3.sql version 2 to 3, aggiorna-4.sql version 3 to 4):
--
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-2.sql
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-3.sql
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-4.sql
--
-- Installers may read everything and add installations and records; nobody may change or
-- remove a record. Who wrote a row is the login that wrote it (session_user), set by the server
-- whatever the client sends or whichever role it takes on, so that one installer cannot sign as
-- another. An installation is removed for the whole team, with its records, only through
-- elimina_impianto(), which notes who removed what and when in a table rows are only ever
-- added to. A removal can be undone: the server keeps the installation's rows, marked removed,
-- and hides them from the laptops, until the administrator (the owner of the database) brings
-- the installation back for everybody with ripristina_impianto():
--
--     SELECT ripristina_impianto('...the installation's id...');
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
INSERT INTO public.versione (numero) VALUES (4);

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
    arrivo bigint NOT NULL, -- set by firma_arrivo()
    -- Removed for the team, when and by whom; NULL while it is not. Set by elimina_impianto(),
    -- cleared by ripristina_impianto().
    eliminato timestamptz,
    eliminato_da text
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
    arrivo bigint NOT NULL, -- set by firma_arrivo()
    tecnico text,           -- the technician's name the laptop wrote it with
    interruzione text       -- how a run cut short left the unit; NULL for one that was not
);

-- The removals for the whole team: which installation, with what, by whom and when. A row is
-- never changed or removed. An installation removed and brought back may be removed again, so
-- it may have several.
CREATE TABLE public.eliminazioni (
    impianto uuid NOT NULL,
    codice text,   -- NULL when the server never had the installation
    nome text,
    registrazioni integer NOT NULL, -- the records removed with it
    eliminato timestamptz NOT NULL, -- when the installer removed it, by the laptop's clock
    ricevuto timestamptz NOT NULL DEFAULT now(),
    autore text NOT NULL,
    arrivo bigint PRIMARY KEY
);

-- The installations the administrator brought back: which, with how many records, by whom and
-- when, and the installation's new arrival number. A row is never changed or removed.
CREATE TABLE public.ripristini (
    impianto uuid NOT NULL,
    registrazioni integer NOT NULL,
    ricevuto timestamptz NOT NULL DEFAULT now(),
    autore text NOT NULL,
    arrivo bigint PRIMARY KEY
);

CREATE INDEX impianti_arrivo ON public.impianti (arrivo);
CREATE INDEX eliminazioni_impianto ON public.eliminazioni (impianto);
CREATE INDEX registrazioni_arrivo ON public.registrazioni (arrivo);
CREATE INDEX registrazioni_impianto ON public.registrazioni (impianto);

-- Every new row is signed by whoever is logged in and numbered in the order of arrival, with one
-- number. The numbers are taken under a lock held until the transaction ends, so rows become
-- visible in the order of their numbers and a laptop that fetched up to a number has everything
-- before it. A row of an installation removed before the server had it is left out; the removal
-- takes the same lock, so a row and a removal of its installation never cross. Runs with the rights of this file's owner,
-- since installers may neither lock the turn nor take numbers themselves.
CREATE OR REPLACE FUNCTION public.firma_arrivo() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    rimosso boolean;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    IF TG_TABLE_NAME = 'impianti' THEN
        -- One removed, or one the server heard removed before it had it.
        rimosso := EXISTS (SELECT 1 FROM public.eliminazioni e WHERE e.impianto = NEW.id);
    ELSE
        -- A record of an installation the server keeps marked removed is kept too, hidden
        -- like its installation: written on a unit by a laptop that had not heard of the
        -- removal yet, it comes back with the installation if the administrator restores it.
        -- Only one the server never had the installation of is left out.
        rimosso := NOT EXISTS (SELECT 1 FROM public.impianti i WHERE i.id = NEW.impianto)
                   AND EXISTS (SELECT 1 FROM public.eliminazioni e
                               WHERE e.impianto = NEW.impianto);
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

CREATE OR REPLACE FUNCTION public.solo_aggiunte() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'le righe di % si aggiungono soltanto, non si modificano', TG_TABLE_NAME;
END
$$;

CREATE TRIGGER solo_aggiunte BEFORE UPDATE OR DELETE OR TRUNCATE ON public.eliminazioni
    FOR EACH STATEMENT EXECUTE FUNCTION public.solo_aggiunte();
CREATE TRIGGER solo_aggiunte BEFORE UPDATE OR DELETE OR TRUNCATE ON public.ripristini
    FOR EACH STATEMENT EXECUTE FUNCTION public.solo_aggiunte();

-- Removes an installation for the whole team and notes it: who (the login, whatever role it
-- took on), when, which installation and how many records. The server keeps its rows, marked
-- removed and hidden from the laptops, so that ripristina_impianto() can bring it back. Runs
-- with the rights of this file's owner, since installers may not mark rows themselves.
-- Removing one already removed does nothing; one the server never had is noted once, so that
-- it never arrives. Gives the number of records removed. The time is the laptop's, kept
-- within sense: never before the installation was made, never after now. An installer removes
-- at most 5 installations in an hour (no single statement empties the team's archive); beyond
-- that the server refuses with SQLSTATE P5934, and the owner of the database, who has no such
-- bound, may remove the others.
CREATE OR REPLACE FUNCTION public.elimina_impianto(da_eliminare uuid, eliminato_il timestamptz)
    RETURNS integer LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tolte integer;
    c text;
    n text;
    fatto timestamptz;
    gia timestamptz;
    quando timestamptz;
    limite CONSTANT integer := 5;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    SELECT i.codice, i.nome, i.creato, i.eliminato INTO c, n, fatto, gia FROM public.impianti i
        WHERE i.id = da_eliminare;
    IF FOUND AND gia IS NOT NULL THEN
        RETURN 0;
    END IF;
    IF NOT FOUND AND EXISTS (SELECT 1 FROM public.eliminazioni e
                             WHERE e.impianto = da_eliminare) THEN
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
            'attesa, o li elimina l''amministratore con elimina_impianto(); uno eliminato per '
            'errore lo riporta l''amministratore con ripristina_impianto()', limite,
            session_user);
    END IF;
    quando := LEAST(GREATEST(COALESCE(eliminato_il, pg_catalog.now()),
                             COALESCE(fatto, '-infinity')), pg_catalog.now());
    SELECT pg_catalog.count(*) INTO tolte FROM public.registrazioni r
        WHERE r.impianto = da_eliminare;
    UPDATE public.impianti i SET eliminato = quando, eliminato_da = session_user
        WHERE i.id = da_eliminare;
    INSERT INTO public.eliminazioni (impianto, codice, nome, registrazioni, eliminato, autore,
                                     arrivo)
        VALUES (da_eliminare, c, n, tolte, quando, session_user,
                pg_catalog.nextval('public.arrivo'::pg_catalog.regclass));
    RETURN tolte;
END
$$;

-- Brings a removed installation back for the whole team: its rows take new arrival numbers,
-- the installation's first, so every laptop receives it and all its records again at its next
-- sync, and lets it back in. The administrator's alone (the owner of the database): installers
-- may not run it. Gives the number of records brought back.
CREATE OR REPLACE FUNCTION public.ripristina_impianto(da_ripristinare uuid)
    RETURNS integer LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tornate integer;
    numero bigint;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    IF NOT EXISTS (SELECT 1 FROM public.impianti i
                   WHERE i.id = da_ripristinare AND i.eliminato IS NOT NULL) THEN
        RAISE EXCEPTION USING ERRCODE = 'P5935', MESSAGE = pg_catalog.format(
            'l''impianto %s non è tra gli eliminati che il server conserva', da_ripristinare);
    END IF;
    numero := pg_catalog.nextval('public.arrivo'::pg_catalog.regclass);
    UPDATE public.impianti i SET eliminato = NULL, eliminato_da = NULL, arrivo = numero
        WHERE i.id = da_ripristinare;
    -- In their old order of arrival.
    UPDATE public.registrazioni r SET arrivo = o.nuovo
        FROM (SELECT v.id, pg_catalog.nextval('public.arrivo'::pg_catalog.regclass) AS nuovo
              FROM (SELECT x.id FROM public.registrazioni x WHERE x.impianto = da_ripristinare
                    ORDER BY x.arrivo) v) o
        WHERE r.id = o.id;
    GET DIAGNOSTICS tornate = ROW_COUNT;
    INSERT INTO public.ripristini (impianto, registrazioni, autore, arrivo)
        VALUES (da_ripristinare, tornate, session_user, numero);
    RETURN tornate;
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
              public.eliminazioni, public.ripristini, public.arrivo FROM PUBLIC;
REVOKE ALL ON FUNCTION public.elimina_impianto(uuid, timestamptz) FROM PUBLIC;
-- Only the owner of the database brings installations back.
REVOKE ALL ON FUNCTION public.ripristina_impianto(uuid) FROM PUBLIC;
REVOKE ALL ON FUNCTION public.firma_arrivo() FROM PUBLIC;
REVOKE ALL ON FUNCTION public.solo_aggiunte() FROM PUBLIC;
GRANT SELECT ON public.versione, public.impianti, public.registrazioni, public.eliminazioni,
                public.ripristini
    TO installatori;
GRANT EXECUTE ON FUNCTION public.elimina_impianto(uuid, timestamptz) TO installatori;
-- The author, the arrival number and the removal's mark are not among the columns an
-- installer may give.
GRANT INSERT (id, codice, nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax,
              email, note, etichetta, creato)
    ON public.impianti TO installatori;
GRANT INSERT (id, impianto, quando, tipo, esito, record, immagine, differenze, tecnico,
              interruzione)
    ON public.registrazioni TO installatori;

COMMIT;
