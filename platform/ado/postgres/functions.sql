-- The dialect's functions, collation and types on a PostgreSQL database,
-- created in the database's own schema (the first of its search path). The
-- translator (SqlTarget::Postgres) writes calls to these; each gives what
-- the jet_* function of the same name gives on SQLite: halves rounded to
-- even, the old engine's errors on Null, on a text that is no number and
-- beyond a type's range, "#,##0.00" texts read as numbers, dates written
-- day first with the year as it stands.
--
-- A value reaches a function as text or as numeric (whole numbers widen to
-- numeric); each function has both forms. Functions that search text work
-- under the "C" collation: PostgreSQL refuses pattern and substring
-- searches under a nondeterministic one, which text columns carry.
--
-- Runs again over an existing database: everything is created or replaced.

-- Thai dictionary order, letter case ignored ("a" = "A"): the collation of
-- every text column and of ORDER BY over texts. Blanks and punctuation
-- count (ka-noignore): the Thai rules alone would take " " for "   " and
-- "IV66-001" for "IV66001". A database whose jet_thai ignored them gets
-- the collation anew, its text columns moved over to it.
DO $$
DECLARE
  locale constant text := 'th-TH-u-ka-noignore-ks-level2';
  old_collation oid;
  c record;
BEGIN
  -- The column that holds an ICU locale depends on the server's version
  -- (colllocale, colliculocale, before 15 collcollate): read it by name.
  SELECT o.oid INTO old_collation FROM pg_collation o
   WHERE o.collname = 'jet_thai' AND o.collnamespace = current_schema()::regnamespace
     AND coalesce(to_jsonb(o)->>'colllocale', to_jsonb(o)->>'colliculocale', o.collcollate::text)
         IS DISTINCT FROM locale;
  IF old_collation IS NOT NULL THEN
    ALTER COLLATION jet_thai RENAME TO jet_thai_ignoring_blanks;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'jet_thai'
                 AND collnamespace = current_schema()::regnamespace) THEN
    EXECUTE format('CREATE COLLATION jet_thai (provider = icu, locale = %L, deterministic = false)', locale);
  END IF;
  IF old_collation IS NOT NULL THEN
    FOR c IN SELECT a.attrelid::regclass AS tab, a.attname AS col, format_type(a.atttypid, a.atttypmod) AS typ
               FROM pg_attribute a JOIN pg_class r ON r.oid = a.attrelid
              WHERE a.attcollation = old_collation AND r.relkind = 'r' AND NOT a.attisdropped LOOP
      EXECUTE format('ALTER TABLE %s ALTER COLUMN %I TYPE %s COLLATE jet_thai', c.tab, c.col, c.typ);
    END LOOP;
    DROP COLLATION jet_thai_ignoring_blanks;
  END IF;
  -- True/false stored as -1/0, told apart from a plain smallint.
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 'jet_boolean'
                 AND typnamespace = current_schema()::regnamespace) THEN
    CREATE DOMAIN jet_boolean AS smallint;
  END IF;
END $$;

-- ------------------------------------------------------------ helpers

-- Fails the statement with the old engine's words and the call that failed.
-- (Volatile, so that a call with constant arguments is never folded into
-- the plan of a statement that finds no row.)
CREATE OR REPLACE FUNCTION jet_raise(message text, call text) RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF call IS NULL THEN
    RAISE EXCEPTION USING MESSAGE = message, ERRCODE = '22000';
  END IF;
  RAISE EXCEPTION USING MESSAGE = message || ' (' || call || ')', ERRCODE = '22000';
END $$;

-- A value for a message: 'text', 12 or Null.
CREATE OR REPLACE FUNCTION jet_describe(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN 'Null' ELSE '''' || v || '''' END $$;
CREATE OR REPLACE FUNCTION jet_describe(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN 'Null' ELSE trim_scale(v)::text END $$;

-- A number written as the run time writes it: no trailing zeros.
CREATE OR REPLACE FUNCTION jet_text(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(v)::text $$;
CREATE OR REPLACE FUNCTION jet_text(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- A text read as a number the way the old engine reads it ("1,234.50",
-- " 03 ", "-3.5e2"); Null when it is none (blank texts included).
CREATE OR REPLACE FUNCTION jet_number(v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text COLLATE "C" := v;
  m text[] COLLATE "C";
BEGIN
  IF t IS NULL THEN
    RETURN NULL;
  END IF;
  IF t ~ '^-?[0-9]{1,15}(\.[0-9]*)?$' THEN
    RETURN t::numeric;
  END IF;
  m := regexp_match(t, '^\s*([+-]?)\s*([0-9][0-9,]*)?(\.[0-9]*)?([eE][+-]?[0-9]{1,3})?\s*$');
  IF m IS NULL OR (m[2] IS NULL AND coalesce(m[3], '.') = '.') THEN
    RETURN NULL;
  END IF;
  RETURN (m[1] || coalesce(replace(m[2], ',', ''), '0') || coalesce(m[3], '') || coalesce(m[4], ''))::numeric;
END $$;

-- Plain digits, 1 to 15 of them ("03", "2566"): a text that is the whole
-- number it writes. Plain SQL, cheaper per row than a pattern match.
CREATE OR REPLACE FUNCTION jet_plain_digits(v text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT octet_length(v) BETWEEN 1 AND 15 AND btrim(v, '0123456789') COLLATE "C" = '' $$;

CREATE OR REPLACE FUNCTION jet_blank(v text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT btrim(v COLLATE "C", E' \t\r\n') = '' $$;

-- An operand of arithmetic: Null and blank text give Null; a text that is
-- no number is a type mismatch.
CREATE OR REPLACE FUNCTION jet_operand(v text, call text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  n numeric := jet_number(v);
BEGIN
  IF n IS NULL AND v IS NOT NULL AND NOT jet_blank(v) THEN
    PERFORM jet_raise('Data type mismatch in criteria expression', call);
  END IF;
  RETURN n;
END $$;

-- Halves to even.
CREATE OR REPLACE FUNCTION jet_round_even(x numeric, places integer DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN abs(x * 10 ^ places - trunc(x * 10 ^ places)) = 0.5
              THEN 2 * round(x * 10 ^ places / 2) / 10 ^ places
              ELSE round(x, places) END
$$;

-- A whole number within lo..hi, halves to even; Null and no number fail.
CREATE OR REPLACE FUNCTION jet_whole(n numeric, lo numeric, hi numeric, call text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  r numeric;
BEGIN
  r := jet_round_even(n);
  IF r < lo OR r > hi THEN
    PERFORM jet_raise('Overflow', call);
  END IF;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION jet_whole(v text, lo numeric, hi numeric, fn text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  call text := fn || '(' || jet_describe(v) || ')';
  n numeric;
BEGIN
  IF v IS NULL THEN
    PERFORM jet_raise('Invalid use of Null', call);
  END IF;
  n := jet_number(v);
  IF n IS NULL THEN
    PERFORM jet_raise('Data type mismatch in criteria expression', call);
  END IF;
  RETURN jet_whole(n, lo, hi, call);
END $$;

-- ------------------------------------------------------------ conversions

CREATE OR REPLACE FUNCTION jet_clng(v text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_whole(v, -2147483648, 2147483647, 'CLng')::integer $$;
CREATE OR REPLACE FUNCTION jet_clng(v numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_whole(jet_text(v), -2147483648, 2147483647, 'CLng')::integer $$;
CREATE OR REPLACE FUNCTION jet_cint(v text) RETURNS smallint
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_whole(v, -32768, 32767, 'CInt')::smallint $$;
CREATE OR REPLACE FUNCTION jet_cint(v numeric) RETURNS smallint
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_whole(jet_text(v), -32768, 32767, 'CInt')::smallint $$;

-- Int: the whole number at or below; Null stays Null; blank or no number fails.
CREATE OR REPLACE FUNCTION jet_int_parsed(v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  n numeric := jet_number(v);
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF n IS NULL THEN
    PERFORM jet_raise('Data type mismatch in criteria expression', 'Int(' || jet_describe(v) || ')');
  END IF;
  RETURN floor(n);
END $$;
-- Plain digits (a month) are the whole number they write, read in the
-- statement itself as jet_val reads them; anything else is parsed by
-- jet_int_parsed.
CREATE OR REPLACE FUNCTION jet_int(v text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN jet_plain_digits(v) THEN v::numeric ELSE jet_int_parsed(v) END
$$;
CREATE OR REPLACE FUNCTION jet_int(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT floor(v) $$;

-- Val: the number at the start of a text, blanks anywhere skipped, "&H"
-- and "&O" read; 0 when there is none. Null fails.
CREATE OR REPLACE FUNCTION jet_val_parsed(v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text COLLATE "C" := regexp_replace(v COLLATE "C", '[ \t\r\n]', '', 'g');
  m text[] COLLATE "C";
  digits text COLLATE "C";
  r numeric := 0;
  i integer;
BEGIN
  IF v IS NULL THEN
    PERFORM jet_raise('Invalid use of Null', 'Val(Null)');
  END IF;
  IF upper(left(t, 2)) IN ('&H', '&O') THEN
    digits := substring(t FROM CASE WHEN upper(left(t, 2)) = '&H' THEN '^..([0-9A-Fa-f]*)' ELSE '^..([0-7]*)' END);
    FOR i IN 1 .. length(coalesce(digits, '')) LOOP
      r := r * CASE WHEN upper(left(t, 2)) = '&H' THEN 16 ELSE 8 END
           + ('x' || lpad(substr(digits, i, 1), 8, '0'))::bit(32)::integer;
    END LOOP;
    RETURN r;
  END IF;
  m := regexp_match(t, '^([+-]?)([0-9]*)(\.[0-9]*)?([eEdD][+-]?[0-9]+)?');
  IF m[2] = '' AND coalesce(m[3], '.') = '.' THEN
    RETURN 0;
  END IF;
  RETURN (m[1] || coalesce(nullif(m[2], ''), '0') || coalesce(m[3], '')
          || coalesce(translate(m[4], 'dD', 'ee'), ''))::numeric;
END $$;
-- Plain digits (a month, a running number) are the number they write,
-- read in the statement itself (plain SQL, written into it by the planner);
-- anything else is parsed by jet_val_parsed.
CREATE OR REPLACE FUNCTION jet_val(v text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN jet_plain_digits(v) THEN v::numeric ELSE jet_val_parsed(v) END
$$;
CREATE OR REPLACE FUNCTION jet_val(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- Format with the number patterns the program uses ("0000", "#,##0.00",
-- "0.00"): halves away from zero; a text that is no number stays as it is.
CREATE OR REPLACE FUNCTION jet_format(v text, pattern text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  p text COLLATE "C" := pattern;
  n numeric;
  whole_part text COLLATE "C";
  fraction_part text COLLATE "C";
  places integer;
  digits text COLLATE "C";
  fraction text COLLATE "C" := '';
  grouped text COLLATE "C" := '';
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF p IS NULL OR p = '' THEN
    RETURN v;
  END IF;
  IF p !~ '^[0#,]*(\.[0#]*)?$' THEN
    PERFORM jet_raise('Invalid procedure call or argument',
                      'Format(' || jet_describe(v) || ', ' || jet_describe(pattern) || '): pattern not available on the server');
  END IF;
  n := jet_number(v);
  IF n IS NULL THEN
    RETURN v;
  END IF;
  whole_part := split_part(p, '.', 1);
  fraction_part := CASE WHEN strpos(p, '.') > 0 THEN split_part(p, '.', 2) ELSE NULL END;
  places := coalesce(length(fraction_part), 0);
  n := round(n, places);  -- halves away from zero
  digits := trunc(abs(n))::text;
  IF places > 0 THEN
    fraction := substr(split_part(to_char(abs(n) - trunc(abs(n)), 'FM0.' || repeat('0', places)), '.', 2), 1, places);
    -- Optional places ("#") drop their trailing zeros.
    WHILE length(fraction) > length(rtrim(fraction_part, '#')) AND right(fraction, 1) = '0' LOOP
      fraction := left(fraction, -1);
    END LOOP;
  END IF;
  IF digits = '0' AND strpos(whole_part, '0') = 0 THEN
    digits := '';
  END IF;
  -- At least as many digits as the pattern has zeros before the point.
  places := length(whole_part) - length(replace(whole_part, '0', ''));
  IF length(digits) < places THEN
    digits := lpad(digits, places, '0');
  END IF;
  IF strpos(whole_part, ',') > 0 THEN
    WHILE length(digits) > 3 LOOP
      grouped := ',' || right(digits, 3) || grouped;
      digits := left(digits, -3);
    END LOOP;
    digits := digits || grouped;
  END IF;
  RETURN CASE WHEN n < 0 THEN '-' ELSE '' END || digits
         || CASE WHEN fraction_part IS NOT NULL AND (fraction <> '' OR fraction_part = '') THEN '.' || fraction ELSE '' END;
END $$;
CREATE OR REPLACE FUNCTION jet_format(v numeric, pattern text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_format(jet_text(v), pattern) $$;

-- A date from a value: a serial number, "yyyy-mm-dd[ hh:mm:ss]" as CDate
-- gives it, or day/month/year (separated by "/", "-" or ".") with the year
-- as it stands, so a Buddhist year reads as a Christian one.
CREATE OR REPLACE FUNCTION jet_date(v text, call text) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text COLLATE "C" := btrim(v COLLATE "C");
  m text[] COLLATE "C";
  y integer;
BEGIN
  IF v IS NULL THEN
    PERFORM jet_raise('Invalid use of Null', call);
  END IF;
  BEGIN
    m := regexp_match(t, '^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[ T]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$');
    IF m IS NOT NULL THEN
      RETURN make_timestamp(m[1]::integer, m[2]::integer, m[3]::integer,
                            coalesce(m[4], '0')::integer, coalesce(m[5], '0')::integer, coalesce(m[6], '0')::double precision);
    END IF;
    m := regexp_match(t, '^([0-9]{1,2})\s*[/.-]\s*([0-9]{1,2})\s*[/.-]\s*([0-9]{1,4})(?:\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$');
    IF m IS NOT NULL THEN
      y := m[3]::integer;
      IF length(m[3]) <= 2 THEN
        y := y + CASE WHEN y < 30 THEN 2000 ELSE 1900 END;
      END IF;
      RETURN make_timestamp(y, m[2]::integer, m[1]::integer,
                            coalesce(m[4], '0')::integer, coalesce(m[5], '0')::integer, coalesce(m[6], '0')::double precision);
    END IF;
  EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format OR data_exception THEN
    m := NULL;
  END;
  PERFORM jet_raise('Data type mismatch in criteria expression', call);
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION jet_cdate(v text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d timestamp := jet_date(v, 'CDate(' || jet_describe(v) || ')');
BEGIN
  RETURN CASE WHEN d::time = '00:00' THEN to_char(d, 'YYYY-MM-DD') ELSE to_char(d, 'YYYY-MM-DD HH24:MI:SS') END;
END $$;
CREATE OR REPLACE FUNCTION jet_cdate(v numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d timestamp;
BEGIN
  IF v IS NULL THEN
    PERFORM jet_raise('Invalid use of Null', 'CDate(Null)');
  END IF;
  d := timestamp '1899-12-30' + v * interval '1 day';
  RETURN CASE WHEN d::time = '00:00' THEN to_char(d, 'YYYY-MM-DD') ELSE to_char(d, 'YYYY-MM-DD HH24:MI:SS') END;
END $$;

CREATE OR REPLACE FUNCTION jet_day(v text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN NULL
  ELSE extract(day FROM jet_date(v, 'Day(' || jet_describe(v) || ')'))::integer END $$;
CREATE OR REPLACE FUNCTION jet_day(v numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(day FROM timestamp '1899-12-30' + v * interval '1 day')::integer $$;
CREATE OR REPLACE FUNCTION jet_month(v text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN NULL
  ELSE extract(month FROM jet_date(v, 'Month(' || jet_describe(v) || ')'))::integer END $$;
CREATE OR REPLACE FUNCTION jet_month(v numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT extract(month FROM timestamp '1899-12-30' + v * interval '1 day')::integer $$;

-- ------------------------------------------------------------ text

-- Mid, Left and Right count characters; a start below 1 or a negative
-- length is an invalid call; Null stays Null.
CREATE OR REPLACE FUNCTION jet_mid_checked(v text, start numeric, count numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  s integer := jet_clng(start);
  c integer := CASE WHEN count IS NULL THEN NULL ELSE jet_clng(count) END;
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF s < 1 OR c < 0 THEN
    PERFORM jet_raise('Invalid procedure call or argument', 'Mid(' || jet_describe(v) || ', ' || s || ')');
  END IF;
  RETURN CASE WHEN c IS NULL THEN substr(v, s) ELSE substr(v, s, c) END;
END $$;
-- Plain SQL, so that the planner writes it into the statement that calls
-- it: a whole start of 1 or more and a whole length of 0 or more (the
-- literals the program's statements pass) make it substr() itself, with no
-- call per row; any other start or length, Null included, goes through
-- jet_mid_checked, which rounds them as CLng does and fails as it fails.
CREATE OR REPLACE FUNCTION jet_mid(v text, start numeric, count numeric DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN start = trunc(start) AND start BETWEEN 1 AND 2147483647
                   AND (count IS NULL OR (count = trunc(count) AND count BETWEEN 0 AND 2147483647))
              THEN CASE WHEN count IS NULL THEN substr(v, start::integer) ELSE substr(v, start::integer, count::integer) END
              ELSE jet_mid_checked(v, start, count) END
$$;
CREATE OR REPLACE FUNCTION jet_mid(v numeric, start numeric, count numeric DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_mid(jet_text(v), start, count) $$;

CREATE OR REPLACE FUNCTION jet_left(v text, count numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  c integer := jet_clng(count);
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF c < 0 THEN
    PERFORM jet_raise('Invalid procedure call or argument', 'Left(' || jet_describe(v) || ', ' || c || ')');
  END IF;
  RETURN left(v, c);
END $$;
CREATE OR REPLACE FUNCTION jet_left(v numeric, count numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_left(jet_text(v), count) $$;

CREATE OR REPLACE FUNCTION jet_right(v text, count numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  c integer := jet_clng(count);
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF c < 0 THEN
    PERFORM jet_raise('Invalid procedure call or argument', 'Right(' || jet_describe(v) || ', ' || c || ')');
  END IF;
  RETURN CASE WHEN c = 0 THEN '' ELSE right(v, c) END;
END $$;
CREATE OR REPLACE FUNCTION jet_right(v numeric, count numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_right(jet_text(v), count) $$;

CREATE OR REPLACE FUNCTION jet_len(v text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT length(v) $$;
CREATE OR REPLACE FUNCTION jet_len(v numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT length(jet_text(v)) $$;

-- "&": Null joins as an empty text.
CREATE OR REPLACE FUNCTION jet_concat(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(a, '') || coalesce(b, '') $$;
CREATE OR REPLACE FUNCTION jet_concat(a numeric, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(jet_text(a), '') || coalesce(b, '') $$;
CREATE OR REPLACE FUNCTION jet_concat(a text, b numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(a, '') || coalesce(jet_text(b), '') $$;
CREATE OR REPLACE FUNCTION jet_concat(a numeric, b numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(jet_text(a), '') || coalesce(jet_text(b), '') $$;

-- ------------------------------------------------------------ comparison

-- A value compared with a number: a text that reads as a number is that
-- number; any other text comes after every number (Infinity), so it never
-- equals one.
CREATE OR REPLACE FUNCTION jet_cmpnum(v text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN NULL ELSE coalesce(jet_number(v), 'Infinity') END $$;
CREATE OR REPLACE FUNCTION jet_cmpnum(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- A part of a text compared with a bare number, in one call.
CREATE OR REPLACE FUNCTION jet_mid_number(v text, start numeric, count numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_mid(v, start, count)) $$;
CREATE OR REPLACE FUNCTION jet_mid_number(v numeric, start numeric, count numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_mid(v, start, count)) $$;
CREATE OR REPLACE FUNCTION jet_left_number(v text, count numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_left(v, count)) $$;
CREATE OR REPLACE FUNCTION jet_left_number(v numeric, count numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_left(v, count)) $$;
CREATE OR REPLACE FUNCTION jet_right_number(v text, count numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_right(v, count)) $$;
CREATE OR REPLACE FUNCTION jet_right_number(v numeric, count numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(jet_right(v, count)) $$;

-- A text column compared with a number column, as the old engine compares
-- them ("03" = 3).
CREATE OR REPLACE FUNCTION jet_eq(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) = b $$;
CREATE OR REPLACE FUNCTION jet_ne(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) <> b $$;
CREATE OR REPLACE FUNCTION jet_lt(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) < b $$;
CREATE OR REPLACE FUNCTION jet_le(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) <= b $$;
CREATE OR REPLACE FUNCTION jet_gt(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) > b $$;
CREATE OR REPLACE FUNCTION jet_ge(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT jet_cmpnum(a) >= b $$;
CREATE OR REPLACE FUNCTION jet_eq(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a = jet_cmpnum(b) $$;
CREATE OR REPLACE FUNCTION jet_ne(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a <> jet_cmpnum(b) $$;
CREATE OR REPLACE FUNCTION jet_lt(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a < jet_cmpnum(b) $$;
CREATE OR REPLACE FUNCTION jet_le(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a <= jet_cmpnum(b) $$;
CREATE OR REPLACE FUNCTION jet_gt(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a > jet_cmpnum(b) $$;
CREATE OR REPLACE FUNCTION jet_ge(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT a >= jet_cmpnum(b) $$;

DO $$
DECLARE
  op record;
  sides text[];
BEGIN
  FOR op IN SELECT * FROM (VALUES ('=', 'jet_eq'), ('<>', 'jet_ne'), ('<', 'jet_lt'), ('<=', 'jet_le'),
                                  ('>', 'jet_gt'), ('>=', 'jet_ge')) AS o(symbol, fn) LOOP
    FOREACH sides SLICE 1 IN ARRAY ARRAY[['text', 'numeric'], ['numeric', 'text']] LOOP
      IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = op.symbol
                     AND oprleft = sides[1]::regtype AND oprright = sides[2]::regtype
                     AND oprnamespace = current_schema()::regnamespace) THEN
        EXECUTE format('CREATE OPERATOR %s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %I)',
                       op.symbol, sides[1], sides[2], op.fn);
      END IF;
    END LOOP;
  END LOOP;
END $$;

-- ------------------------------------------------------------ arithmetic

-- "+": two texts join; anything else adds as numbers.
CREATE OR REPLACE FUNCTION jet_add(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT a || b $$;
CREATE OR REPLACE FUNCTION jet_add(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION jet_add(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_operand(a, '+(' || jet_describe(a) || ', ' || jet_describe(b) || ')') + b $$;
CREATE OR REPLACE FUNCTION jet_add(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a + jet_operand(b, '+(' || jet_describe(a) || ', ' || jet_describe(b) || ')') $$;

CREATE OR REPLACE FUNCTION jet_sub(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION jet_sub(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_operand(a, '-(' || jet_describe(a) || ', ' || jet_describe(b) || ')')
                                    - jet_operand(b, '-(' || jet_describe(a) || ', ' || jet_describe(b) || ')') $$;
CREATE OR REPLACE FUNCTION jet_sub(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_operand(a, '-(' || jet_describe(a) || ', ' || jet_describe(b) || ')') - b $$;
CREATE OR REPLACE FUNCTION jet_sub(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a - jet_operand(b, '-(' || jet_describe(a) || ', ' || jet_describe(b) || ')') $$;

CREATE OR REPLACE FUNCTION jet_mul(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a * b $$;
CREATE OR REPLACE FUNCTION jet_mul(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_operand(a, '*(' || jet_describe(a) || ', ' || jet_describe(b) || ')')
                                    * jet_operand(b, '*(' || jet_describe(a) || ', ' || jet_describe(b) || ')') $$;
CREATE OR REPLACE FUNCTION jet_mul(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_operand(a, '*(' || jet_describe(a) || ', ' || jet_describe(b) || ')') * b $$;
CREATE OR REPLACE FUNCTION jet_mul(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a * jet_operand(b, '*(' || jet_describe(a) || ', ' || jet_describe(b) || ')') $$;

-- "/" never truncates; by zero it fails.
CREATE OR REPLACE FUNCTION jet_div(a numeric, b numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF b = 0 THEN
    PERFORM jet_raise('Division by zero', '/(' || jet_describe(a) || ', ' || jet_describe(b) || ')');
  END IF;
  RETURN a / b;
END $$;
CREATE OR REPLACE FUNCTION jet_div(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_div(jet_operand(a, '/(' || jet_describe(a) || ', ' || jet_describe(b) || ')'),
                                            jet_operand(b, '/(' || jet_describe(a) || ', ' || jet_describe(b) || ')')) $$;
CREATE OR REPLACE FUNCTION jet_div(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_div(jet_operand(a, '/(' || jet_describe(a) || ', ' || jet_describe(b) || ')'), b) $$;
CREATE OR REPLACE FUNCTION jet_div(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT jet_div(a, jet_operand(b, '/(' || jet_describe(a) || ', ' || jet_describe(b) || ')')) $$;

CREATE OR REPLACE FUNCTION jet_neg(a numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT -a $$;
CREATE OR REPLACE FUNCTION jet_neg(a text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT -jet_operand(a, '-(' || jet_describe(a) || ')') $$;

-- ------------------------------------------------------------ aggregates

-- Sum over numbers and number texts ("1,234.50"); Null and blank texts are
-- left out; a text that is no number fails. numeric adds exactly.
CREATE OR REPLACE FUNCTION jet_sum_step(state numeric, v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  n numeric;
BEGIN
  IF v IS NULL OR jet_blank(v) THEN
    RETURN state;
  END IF;
  n := jet_number(v);
  IF n IS NULL THEN
    PERFORM jet_raise('Data type mismatch in criteria expression (Sum of ' || jet_describe(v) || ')', NULL);
  END IF;
  RETURN coalesce(state, 0) + n;
END $$;
CREATE OR REPLACE FUNCTION jet_sum_step(state numeric, v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN state ELSE coalesce(state, 0) + v END $$;
CREATE OR REPLACE AGGREGATE jet_sum(text) (SFUNC = jet_sum_step, STYPE = numeric);
CREATE OR REPLACE AGGREGATE jet_sum(numeric) (SFUNC = jet_sum_step, STYPE = numeric);
-- A double column's sum is a double (the server turns a double into numeric
-- only on assignment, so jet_sum(numeric) does not take it). Whole numbers
-- have forms of their own, or they would take the double's (the preferred
-- type of their category) and no longer add exactly.
CREATE OR REPLACE FUNCTION jet_sum_step(state double precision, v double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN state ELSE coalesce(state, 0) + v END $$;
CREATE OR REPLACE AGGREGATE jet_sum(double precision) (SFUNC = jet_sum_step, STYPE = double precision);
CREATE OR REPLACE FUNCTION jet_sum_step(state numeric, v bigint) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN state ELSE coalesce(state, 0) + v END $$;
CREATE OR REPLACE AGGREGATE jet_sum(bigint) (SFUNC = jet_sum_step, STYPE = numeric);
CREATE OR REPLACE FUNCTION jet_sum_step(state numeric, v integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN state ELSE coalesce(state, 0) + v END $$;
CREATE OR REPLACE AGGREGATE jet_sum(integer) (SFUNC = jet_sum_step, STYPE = numeric);
CREATE OR REPLACE FUNCTION jet_sum_step(state numeric, v smallint) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN v IS NULL THEN state ELSE coalesce(state, 0) + v END $$;
CREATE OR REPLACE AGGREGATE jet_sum(smallint) (SFUNC = jet_sum_step, STYPE = numeric);

-- The value of a scalar subquery, which must find one row at most.
CREATE OR REPLACE FUNCTION jet_single_step(state anyarray, v anyelement) RETURNS anyarray
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF state IS NOT NULL THEN
    PERFORM jet_raise('At most one record can be returned by this subquery.', NULL);
  END IF;
  RETURN ARRAY[v];
END $$;
CREATE OR REPLACE FUNCTION jet_single_final(state anyarray, v anyelement) RETURNS anyelement
LANGUAGE sql IMMUTABLE AS $$ SELECT state[1] $$;
CREATE OR REPLACE AGGREGATE jet_single(anyelement) (
  SFUNC = jet_single_step, STYPE = anyarray, FINALFUNC = jet_single_final, FINALFUNC_EXTRA);

-- ------------------------------------------------------------ storing

-- jet_store(NULL::table, 'Table', 'Column', value): a row of the table with
-- the value in the column as the column's type takes it, the others Null.
-- Texts read as numbers for a numeric column ("1,234.50", "10"), rounded as
-- the type rounds (halves to even); a blank text stores Null there; a text
-- that is no number fails; a text longer than a text column's declared
-- size fails.
CREATE OR REPLACE FUNCTION jet_store(r anyelement, tbl text, col text, v text) RETURNS anyelement
LANGUAGE plpgsql STABLE AS $$
DECLARE
  column_type regtype;
  column_size integer;
  label text := tbl || '.' || col;
  call text := 'store(' || jet_describe(v) || ', ''' || tbl || ''', ''' || col || ''')';
  n numeric;
  stored jsonb;
BEGIN
  SELECT a.atttypid::regtype, a.atttypmod INTO column_type, column_size
    FROM pg_type t JOIN pg_attribute a ON a.attrelid = t.typrelid
   WHERE t.oid = pg_typeof(r) AND a.attname = lower(col) COLLATE "C" AND a.attnum > 0 AND NOT a.attisdropped;
  IF v IS NULL OR column_type IS NULL THEN
    RETURN r;
  END IF;
  IF column_type IN ('character varying'::regtype, 'text'::regtype, 'character'::regtype) THEN
    IF column_size > 4 AND length(v) > column_size - 4 THEN
      PERFORM jet_raise(format('The field %s is too small to accept the amount of data you attempted to add: '
                               '%s characters, at most %s.', label, length(v), column_size - 4), NULL);
    END IF;
    stored := to_jsonb(v);
  ELSIF column_type IN ('smallint'::regtype, 'integer'::regtype, 'bigint'::regtype, 'numeric'::regtype,
                        'double precision'::regtype, 'real'::regtype, 'jet_boolean'::regtype) THEN
    n := jet_number(v);
    IF n IS NULL THEN
      IF jet_blank(v) THEN
        RETURN r;
      END IF;
      PERFORM jet_raise(format('Data type mismatch in criteria expression: %s cannot be stored in the number '
                               'column %s.', jet_describe(v), label), NULL);
    END IF;
    n := CASE column_type
           WHEN 'smallint'::regtype THEN jet_whole(n, -32768, 32767, call)
           WHEN 'integer'::regtype THEN jet_whole(n, -2147483648, 2147483647, call)
           WHEN 'jet_boolean'::regtype THEN CASE WHEN n <> 0 THEN -1 ELSE 0 END
           WHEN 'numeric'::regtype THEN jet_round_even(n, 4)
           ELSE n END;
    stored := to_jsonb(n);
  ELSE
    stored := to_jsonb(v);
  END IF;
  RETURN jsonb_populate_record(r, jsonb_build_object(lower(col), stored));
END $$;
CREATE OR REPLACE FUNCTION jet_store(r anyelement, tbl text, col text, v numeric) RETURNS anyelement
LANGUAGE sql STABLE AS $$ SELECT jet_store(r, tbl, col, jet_text(v)) $$;

-- Moves every identity counter of the schema past the largest key, after
-- rows were loaded with their keys.
CREATE OR REPLACE FUNCTION jet_sync_identities() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT table_name, column_name FROM information_schema.columns
            WHERE table_schema = current_schema() AND is_identity = 'YES' LOOP
    EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, %L), coalesce((SELECT max(%I) FROM %I), 0) + 1, false)',
                   quote_ident(c.table_name), c.column_name, c.column_name, c.table_name);
  END LOOP;
END $$;
