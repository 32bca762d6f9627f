// Removed once the library has code of its own.
