#pragma once

namespace VRDA::Infrastructure::DB {

// Where Connection::Initialize takes the database files from.
enum class From {
    // The local files, copied from the package first where needed.
    Local = 0,
    // The files inside the downloaded asset packages.
    AssetBundle = 1,
};

}  // namespace VRDA::Infrastructure::DB
