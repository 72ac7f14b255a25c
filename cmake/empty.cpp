// A library whose folder has no sources yet still needs one file to be a library.
