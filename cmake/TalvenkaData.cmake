# The files shipped as the game's shared data, from which the launcher seeds each player's folder:
# the topics' word lists and the default settings, all in data/. Both packagings install exactly
# these, and the game's tests check them against the topics and against data/ itself.
set(TALVENKA_SHIPPED_DATA
    Citaty.tlv
    Fauna.tlv
    Hry.tlv
    Interpreti.tlv
    Jmena.tlv
    Mesta.tlv
    Reky.tlv
    Uryvky.tlv
    Vtipy.tlv
    Talvenka.ini)
list(TRANSFORM TALVENKA_SHIPPED_DATA PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE TALVENKA_SHIPPED_DATA_FILES)
