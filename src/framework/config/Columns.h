#pragma once

// Lists a row type's columns in the order of their cells. Their names go along for the error messages.
#define HEXLEAP_COLUMNS(...)                                                                                           \
    template <class Reader>                                                                                            \
    void ReadColumns(Reader& reader)                                                                                   \
    {                                                                                                                  \
        reader(#__VA_ARGS__, __VA_ARGS__);                                                                             \
    }
