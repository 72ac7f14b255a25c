#include "platform/db/gatheredwrites.h"

#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace db {

namespace {

// The default VFS takes at most 128 KB less a byte in one write (a larger one fails as a full
// disk), so a gathered piece stays under it: 31 pages of 4 KB.
constexpr int GatheredBytes = 31 * 4096;

sqlite3_vfs *defaultVfs = nullptr;
sqlite3_vfs gathering;

// The file as SQLite sees it: the default VFS's own file, and on the main database file the
// bytes gathered since the last write, which begin at `start`.
struct GatheringFile {
    sqlite3_file base;
    sqlite3_file *real;
    char *held;
    sqlite3_int64 start;
    int length;
};

GatheringFile *gatheringFile(sqlite3_file *file) { return reinterpret_cast<GatheringFile *>(file); }
sqlite3_file *realFile(sqlite3_file *file) { return gatheringFile(file)->real; }

int writeHeld(GatheringFile *file) {
    if (file->length == 0) return SQLITE_OK;
    const int length = file->length;
    file->length = 0;
    return file->real->pMethods->xWrite(file->real, file->held, length, file->start);
}

int closeFile(sqlite3_file *f) {
    GatheringFile *file = gatheringFile(f);
    const int written = writeHeld(file);
    const int closed = file->real->pMethods->xClose(file->real);
    sqlite3_free(file->held);
    sqlite3_free(file->real);
    return written != SQLITE_OK ? written : closed;
}

// Anything that reads, measures, cuts or syncs the file sees it whole: what is held is written
// first.
int readFile(sqlite3_file *f, void *into, int amount, sqlite3_int64 offset) {
    if (const int rc = writeHeld(gatheringFile(f)); rc != SQLITE_OK) return rc;
    return realFile(f)->pMethods->xRead(realFile(f), into, amount, offset);
}

int writeFile(sqlite3_file *f, const void *from, int amount, sqlite3_int64 offset) {
    GatheringFile *file = gatheringFile(f);
    if (file->held && file->length > 0 && offset == file->start + file->length && file->length + amount <= GatheredBytes) {
        std::memcpy(file->held + file->length, from, size_t(amount));
        file->length += amount;
        return SQLITE_OK;
    }
    if (const int rc = writeHeld(file); rc != SQLITE_OK) return rc;
    if (!file->held || amount > GatheredBytes) return file->real->pMethods->xWrite(file->real, from, amount, offset);
    std::memcpy(file->held, from, size_t(amount));
    file->start = offset;
    file->length = amount;
    return SQLITE_OK;
}

int truncateFile(sqlite3_file *f, sqlite3_int64 size) {
    if (const int rc = writeHeld(gatheringFile(f)); rc != SQLITE_OK) return rc;
    return realFile(f)->pMethods->xTruncate(realFile(f), size);
}

int syncFile(sqlite3_file *f, int flags) {
    if (const int rc = writeHeld(gatheringFile(f)); rc != SQLITE_OK) return rc;
    return realFile(f)->pMethods->xSync(realFile(f), flags);
}

int fileSize(sqlite3_file *f, sqlite3_int64 *size) {
    if (const int rc = writeHeld(gatheringFile(f)); rc != SQLITE_OK) return rc;
    return realFile(f)->pMethods->xFileSize(realFile(f), size);
}

int lockFile(sqlite3_file *f, int level) { return realFile(f)->pMethods->xLock(realFile(f), level); }

int unlockFile(sqlite3_file *f, int level) {
    const int written = writeHeld(gatheringFile(f));
    const int unlocked = realFile(f)->pMethods->xUnlock(realFile(f), level);
    return written != SQLITE_OK ? written : unlocked;
}

int checkReservedLock(sqlite3_file *f, int *out) { return realFile(f)->pMethods->xCheckReservedLock(realFile(f), out); }
int fileControl(sqlite3_file *f, int op, void *arg) { return realFile(f)->pMethods->xFileControl(realFile(f), op, arg); }
int sectorSize(sqlite3_file *f) { return realFile(f)->pMethods->xSectorSize(realFile(f)); }
// No batch-atomic writes: SQLite would end such a batch by a file control, past the bytes held.
int deviceCharacteristics(sqlite3_file *f) { return realFile(f)->pMethods->xDeviceCharacteristics(realFile(f)) & ~SQLITE_IOCAP_BATCH_ATOMIC; }
int shmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out) {
    return realFile(f)->pMethods->xShmMap(realFile(f), region, size, extend, out);
}
int shmLock(sqlite3_file *f, int offset, int n, int flags) { return realFile(f)->pMethods->xShmLock(realFile(f), offset, n, flags); }
void shmBarrier(sqlite3_file *f) { realFile(f)->pMethods->xShmBarrier(realFile(f)); }
int shmUnmap(sqlite3_file *f, int deleteFlag) { return realFile(f)->pMethods->xShmUnmap(realFile(f), deleteFlag); }

// Version 2: no memory-mapped reads, which would not see the bytes still held.
const sqlite3_io_methods gatheringMethods = {2,        closeFile, readFile,   writeFile, truncateFile, syncFile,   fileSize,
                                             lockFile, unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics,
                                             shmMap,   shmLock,   shmBarrier, shmUnmap,  nullptr,      nullptr};

int openFile(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags) {
    GatheringFile *file = gatheringFile(f);
    f->pMethods = nullptr;
    file->real = static_cast<sqlite3_file *>(sqlite3_malloc(defaultVfs->szOsFile));
    if (!file->real) return SQLITE_NOMEM;
    std::memset(file->real, 0, size_t(defaultVfs->szOsFile));
    int rc = defaultVfs->xOpen(defaultVfs, name, file->real, flags, outFlags);
    // Only the database file is gathered; a journal or temporary file is written as it comes.
    file->held = nullptr;
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB)) {
        file->held = static_cast<char *>(sqlite3_malloc(GatheredBytes));
        if (!file->held) rc = SQLITE_NOMEM;
    }
    if (rc != SQLITE_OK) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
        return rc;
    }
    file->start = 0;
    file->length = 0;
    f->pMethods = &gatheringMethods;
    return SQLITE_OK;
}

}  // namespace

const char *gatheringVfs() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        defaultVfs = sqlite3_vfs_find(nullptr);
        gathering = *defaultVfs;
        gathering.zName = "welkara-gathering";
        gathering.szOsFile = int(sizeof(GatheringFile));
        gathering.xOpen = openFile;
        gathering.pNext = nullptr;
        sqlite3_vfs_register(&gathering, 0);
    });
    return gathering.zName;
}

int writeGathered(sqlite3 *connection) {
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) return SQLITE_OK;
    if (file->pMethods != &gatheringMethods) return SQLITE_OK;
    return writeHeld(gatheringFile(file));
}

}  // namespace db
