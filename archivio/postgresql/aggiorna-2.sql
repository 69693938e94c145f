-- Brings the team's archive from version 1 (made by the first archivio.sql, with no table
-- "versione") to version 2, as the owner of the database, once:
--
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-2.sql
--
-- Version 2: the functions fix their search_path and name every object with its schema, rows
-- are signed by the login (session_user) and take one arrival number each, the turn is a table
-- only the functions may lock, and installers may make no temporary objects.

SET LOCAL search_path = pg_catalog, public;

DO $$
BEGIN
    IF pg_catalog.to_regclass('public.versione') IS NOT NULL THEN
        RAISE EXCEPTION 'questo archivio non è alla versione 1: aggiorna-2.sql non serve';
    END IF;
END
$$;

CREATE TABLE public.versione (
    numero integer NOT NULL
);
INSERT INTO public.versione (numero) VALUES (2);

CREATE TABLE public.turno ();

ALTER TABLE public.impianti ALTER COLUMN autore DROP DEFAULT, ALTER COLUMN arrivo DROP DEFAULT;
ALTER TABLE public.registrazioni ALTER COLUMN autore DROP DEFAULT,
    ALTER COLUMN arrivo DROP DEFAULT;
-- The records that edit an installation's card, join two installations or move a record.
ALTER TABLE public.registrazioni DROP CONSTRAINT registrazioni_tipo_check,
    ADD CONSTRAINT registrazioni_tipo_check CHECK (tipo BETWEEN 1 AND 9);

CREATE OR REPLACE FUNCTION public.firma_arrivo() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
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

CREATE OR REPLACE FUNCTION public.solo_aggiunte() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'le eliminazioni degli impianti non si modificano';
END
$$;

CREATE OR REPLACE FUNCTION public.elimina_impianto(da_eliminare uuid, eliminato_il timestamptz)
    RETURNS integer LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    tolte integer;
    c text;
    n text;
BEGIN
    LOCK TABLE public.turno IN EXCLUSIVE MODE;
    IF EXISTS (SELECT 1 FROM public.eliminazioni e WHERE e.impianto = da_eliminare) THEN
        RETURN 0;
    END IF;
    SELECT i.codice, i.nome INTO c, n FROM public.impianti i WHERE i.id = da_eliminare;
    DELETE FROM public.registrazioni r WHERE r.impianto = da_eliminare;
    GET DIAGNOSTICS tolte = ROW_COUNT;
    DELETE FROM public.impianti i WHERE i.id = da_eliminare;
    INSERT INTO public.eliminazioni (impianto, codice, nome, registrazioni, eliminato, autore,
                                     arrivo)
        VALUES (da_eliminare, c, n, tolte, COALESCE(eliminato_il, pg_catalog.now()),
                session_user,
                pg_catalog.nextval('public.arrivo'::pg_catalog.regclass));
    RETURN tolte;
END
$$;

DO $$
BEGIN
    EXECUTE pg_catalog.format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC',
                              pg_catalog.current_database());
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

REVOKE ALL ON public.versione, public.turno FROM PUBLIC;
REVOKE ALL ON public.arrivo FROM installatori;
REVOKE ALL ON FUNCTION public.firma_arrivo() FROM PUBLIC;
REVOKE ALL ON FUNCTION public.solo_aggiunte() FROM PUBLIC;
GRANT SELECT ON public.versione TO installatori;
