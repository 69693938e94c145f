-- Brings the team's archive from version 2 to version 3, as the owner of the database, once:
--
--     psql -d archivio -1 -v ON_ERROR_STOP=1 -f aggiorna-3.sql
--
-- Version 3: a removal's time is kept within sense (not before the installation, not after
-- now), and an installer removes at most 5 installations in an hour.

SET LOCAL search_path = pg_catalog, public;

DO $$
BEGIN
    IF (SELECT max(numero) FROM public.versione) IS DISTINCT FROM 2 THEN
        RAISE EXCEPTION 'questo archivio non è alla versione 2: aggiorna-3.sql non serve';
    END IF;
END
$$;

UPDATE public.versione SET numero = 3;

-- Removes an installation with its records for the whole team and notes it: who (the login,
-- whatever role it took on), when, which installation and how many records. Runs with the
-- rights of this file's owner, since installers may not remove rows themselves. Removing one
-- already removed, or one the server never had, does nothing more than note it once. Gives the
-- number of records removed. The time is the laptop's, kept within sense: never before the
-- installation was made, never after now. An installer removes at most 5 installations in an
-- hour (no single statement empties the team's archive); beyond that the server refuses with
-- SQLSTATE P5934, and the owner of the database, who has no such bound, may remove the others.
CREATE OR REPLACE FUNCTION public.elimina_impianto(da_eliminare uuid, eliminato_il timestamptz)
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

