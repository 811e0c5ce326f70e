-- The empty database the program ships with.
-- Text columns compare ignoring letter case, as the program's queries expect.

CREATE TABLE LOGIN (
    USERNAME        VARCHAR(20)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    ENCODE_PASSWORD VARCHAR(255) COLLATE NOCASE,
    FULLNAME        VARCHAR(100) COLLATE NOCASE,
    Admin           SMALLINT     NOT NULL DEFAULT 0
);
