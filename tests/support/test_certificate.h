/*
 * Has the openssl command line tool write a key and a certificate, and throws if it fails.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/device/data_folder.h"
#include "support/shell.h"

namespace Engine {

/// A fresh self-signed certificate for "localhost" and "api.localhost", in the data folder.
struct TestCertificate {
  TestCertificate() {
    // The paths below are initialized before this body runs, so the command can use them. `-nodes`
    // leaves the key without a passphrase.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
        "/CN=localhost "
        "-addext subjectAltName=DNS:localhost,DNS:api.localhost -keyout " +
        ShellQuoted(key) + " -out " + ShellQuoted(certificate) + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  }

  const std::string certificate = DataFolder::PathOf("certificate.pem");
  const std::string key = DataFolder::PathOf("key.pem");
};

} // namespace Engine
