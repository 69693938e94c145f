-- Brings the team's archive from version 3 to version 4, as the owner of the database, once:
--
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-4.sql
--
-- Version 4: a removal keeps the installation's rows, marked removed and hidden from the
-- laptops, and the administrator can bring it back (ripristina_impianto); a record carries the
-- technician's name and how a run cut short left the unit.

SET LOCAL search_path = pg_catalog, public;

DO $$
BEGIN
    IF (SELECT max(numero) FROM public.versione) IS DISTINCT FROM 3 THEN
        RAISE EXCEPTION 'questo archivio non è alla versione 3: aggiorna-4.sql non serve';
    END IF;
END
$$;

UPDATE public.versione SET numero = 4;

ALTER TABLE public.impianti ADD COLUMN eliminato timestamptz, ADD COLUMN eliminato_da text;
ALTER TABLE public.registrazioni ADD COLUMN tecnico text, ADD COLUMN interruzione text;

-- An installation removed and brought back may be removed again.
ALTER TABLE public.eliminazioni DROP CONSTRAINT eliminazioni_pkey;
DROP INDEX public.eliminazioni_arrivo;
ALTER TABLE public.eliminazioni ADD PRIMARY KEY (arrivo);
CREATE INDEX eliminazioni_impianto ON public.eliminazioni (impianto);

CREATE TABLE public.ripristini (
    impianto uuid NOT NULL,
    registrazioni integer NOT NULL,
    ricevuto timestamptz NOT NULL DEFAULT now(),
    autore text NOT NULL,
    arrivo bigint PRIMARY KEY
);

-- Every new row is signed by whoever is logged in and numbered in the order of arrival, with one
-- number. The numbers are taken under a lock held until the transaction ends, so rows become
-- visible in the order of their numbers and a laptop that fetched up to a number has everything
-- before it. A row of a removed installation is left out; the removal takes the same lock, so a
-- row and a removal of its installation never cross. Runs with the rights of this file's owner,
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

CREATE OR REPLACE FUNCTION public.solo_aggiunte() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'le righe di % si aggiungono soltanto, non si modificano', TG_TABLE_NAME;
END
$$;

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

REVOKE ALL ON public.ripristini FROM PUBLIC;
REVOKE ALL ON FUNCTION public.ripristina_impianto(uuid) FROM PUBLIC;
GRANT SELECT ON public.ripristini TO installatori;
GRANT INSERT (tecnico, interruzione) ON public.registrazioni TO installatori;
