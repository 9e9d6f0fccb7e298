// The table sqlite_dbpage, one row for each page of a database file: its number (pgno), its bytes
// (data), and the database it belongs to (schema, hidden). The recovery of SQLite's shell reads a
// damaged file through it, and Debian's library is built without it. The pages are read straight
// from the file, whatever its b-trees say of them, and this table only reads.

#include <sqlite3ext.h>

#include <algorithm>
#include <bit>
#include <new>

SQLITE_EXTENSION_INIT1

namespace {

constexpr int pageNumber = 0;
constexpr int pageData = 1;
constexpr int schemaName = 2;

/// Which arguments xFilter is given.
enum Plan { onePage = 1, ofASchema = 2 };

struct Cursor {
    sqlite3_vtab_cursor base{};
    sqlite3_file* file = nullptr;
    sqlite3_int64 fileSize = 0;
    int pageSize = 0;
    sqlite3_int64 page = 0;
    sqlite3_int64 last = 0;
};

struct Table {
    sqlite3_vtab base{};
    sqlite3* db = nullptr;
};

int fail(sqlite3_vtab* table, const char* why, const char* schema)
{
    sqlite3_free(table->zErrMsg);
    table->zErrMsg = sqlite3_mprintf(why, schema);
    return SQLITE_ERROR;
}

int connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** made, char**)
{
    const int declared = sqlite3_declare_vtab(
        db, "CREATE TABLE x(pgno INTEGER PRIMARY KEY, data BLOB, schema HIDDEN)");
    if (declared != SQLITE_OK)
        return declared;
    void* memory = sqlite3_malloc(sizeof(Table));
    if (!memory)
        return SQLITE_NOMEM;
    *made = &(new (memory) Table{.base = {}, .db = db})->base;
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table)
{
    sqlite3_free(table);
    return SQLITE_OK;
}

/// The schema comes first among the arguments, then the page: one page costs one read, all of
/// them a read of each.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    int plan = 0;
    int arguments = 0;
    for (const int column : {schemaName, pageNumber}) {
        for (int i = 0; i < info->nConstraint; ++i) {
            const auto& constraint = info->aConstraint[i];
            const bool isPage = constraint.iColumn == pageNumber || constraint.iColumn == -1;
            if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ ||
                (column == pageNumber ? !isPage : constraint.iColumn != column))
                continue;
            info->aConstraintUsage[i].argvIndex = ++arguments;
            info->aConstraintUsage[i].omit = 1;
            plan |= column == pageNumber ? onePage : ofASchema;
            break;
        }
    }
    info->idxNum = plan;
    info->estimatedCost = plan & onePage ? 1.0 : 1e6;
    info->estimatedRows = plan & onePage ? 1 : 1000000;
    if (plan & onePage)
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab*, sqlite3_vtab_cursor** made)
{
    void* memory = sqlite3_malloc(sizeof(Cursor));
    if (!memory)
        return SQLITE_NOMEM;
    *made = &(new (memory) Cursor{})->base;
    return SQLITE_OK;
}

int closeCursor(sqlite3_vtab_cursor* cursor)
{
    sqlite3_free(cursor);
    return SQLITE_OK;
}

/// The size of the file's pages as its header gives it, or as SQLite took it where the header is
/// damaged.
int pageSizeOf(sqlite3* db, sqlite3_file* file, const char* schema)
{
    unsigned char field[2] = {};
    if (file->pMethods->xRead(file, field, sizeof field, 16) == SQLITE_OK) {
        const int size = field[0] << 8 | field[1];
        if (size == 1)
            return 65536;
        if (size >= 512 && std::has_single_bit(static_cast<unsigned>(size)))
            return size;
    }
    int size = 4096;
    char* pragma = sqlite3_mprintf("PRAGMA \"%w\".page_size", schema);
    sqlite3_stmt* statement = nullptr;
    if (pragma && sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        size = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_free(pragma);
    return size;
}

int filter(sqlite3_vtab_cursor* base, int plan, const char*, int, sqlite3_value** arguments)
{
    auto* cursor = reinterpret_cast<Cursor*>(base);
    auto* table = reinterpret_cast<Table*>(base->pVtab);
    const char* schema = "main";
    if (plan & ofASchema) {
        if (const auto* named = sqlite3_value_text(*arguments++))
            schema = reinterpret_cast<const char*>(named);
    }
    cursor->file = nullptr;
    if (sqlite3_file_control(table->db, schema, SQLITE_FCNTL_FILE_POINTER, &cursor->file) !=
            SQLITE_OK ||
        !cursor->file || !cursor->file->pMethods)
        return fail(base->pVtab, "no such schema: %s", schema);
    if (cursor->file->pMethods->xFileSize(cursor->file, &cursor->fileSize) != SQLITE_OK)
        return fail(base->pVtab, "the size of %s cannot be read", schema);
    cursor->pageSize = pageSizeOf(table->db, cursor->file, schema);
    cursor->last = (cursor->fileSize + cursor->pageSize - 1) / cursor->pageSize;
    cursor->page = 1;
    if (plan & onePage) {
        const sqlite3_int64 wanted = sqlite3_value_int64(*arguments);
        cursor->page = wanted >= 1 && wanted <= cursor->last ? wanted : cursor->last + 1;
        cursor->last = cursor->page;
    }
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base)
{
    ++reinterpret_cast<Cursor*>(base)->page;
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    return cursor->page > cursor->last;
}

/// What the end of a file cuts off a page is read as bytes that no text holds (0xff is no part of
/// UTF-8), so that a row cut short there is known for one.
int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    if (column == pageNumber) {
        sqlite3_result_int64(context, cursor->page);
        return SQLITE_OK;
    }
    if (column != pageData) {
        sqlite3_result_null(context);
        return SQLITE_OK;
    }
    const sqlite3_int64 start = (cursor->page - 1) * cursor->pageSize;
    const auto kept =
        static_cast<int>(std::clamp<sqlite3_int64>(cursor->fileSize - start, 0, cursor->pageSize));
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc(cursor->pageSize));
    if (!bytes)
        return SQLITE_NOMEM;
    const int read = cursor->file->pMethods->xRead(cursor->file, bytes, cursor->pageSize, start);
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ) {
        sqlite3_free(bytes);
        return read;
    }
    std::fill(bytes + kept, bytes + cursor->pageSize, 0xff);
    sqlite3_result_blob(context, bytes, cursor->pageSize, sqlite3_free);
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* base, sqlite_int64* id)
{
    *id = reinterpret_cast<Cursor*>(base)->page;
    return SQLITE_OK;
}

sqlite3_module pages = {
    .iVersion = 0,
    .xCreate = nullptr, // a table of its own name only, as a function of the schema
    .xConnect = connect,
    .xBestIndex = bestIndex,
    .xDisconnect = disconnect,
    .xDestroy = nullptr,
    .xOpen = openCursor,
    .xClose = closeCursor,
    .xFilter = filter,
    .xNext = next,
    .xEof = eof,
    .xColumn = column,
    .xRowid = rowid,
};

} // namespace

/// Called by SQLite when the shell loads tallyo-pages.
extern "C" int sqlite3_tallyopages_init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_module(db, "sqlite_dbpage", &pages, nullptr);
}
