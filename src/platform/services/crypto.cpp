/*
 * Builds digests, random tokens and password-sealed text on libsodium. Digests and keys share one
 * hash, which mixes in a purpose, so a password's key differs from the digest of the same bytes
 * under another purpose. `seal` writes nonce, authentication tag and ciphertext into one string,
 * and `unseal` takes it apart in the same order.
 */
#include "platform/services/crypto.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace {

template <size_t size>
using Bytes = std::array<unsigned char, size>;

constexpr size_t token_size = 16;
constexpr size_t nonce_size = crypto_secretbox_NONCEBYTES;
constexpr size_t overhead = nonce_size + crypto_secretbox_MACBYTES;

void start_library() {
    // Runs once, at the first use; after a failed start each later call throws too.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium could not start");
}

const unsigned char* raw(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

template <size_t size>
Bytes<size> hash(std::string_view purpose, std::string_view bytes) {
    start_library();
    const std::string message = fmt::format("{}\n{}", purpose, bytes);
    Bytes<size> result;
    crypto_generichash(result.data(), size, raw(message), message.size(), nullptr, 0);
    return result;
}

Bytes<crypto_secretbox_KEYBYTES> key_from(std::string_view password) {
    return hash<crypto_secretbox_KEYBYTES>("key", password);
}

std::string hexadecimal(const Bytes<token_size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string digest(std::string_view purpose, std::string_view bytes) {
    return hexadecimal(hash<token_size>(purpose, bytes));
}

std::string random_token() {
    start_library();
    Bytes<token_size> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return hexadecimal(bytes);
}

std::string seal(std::string_view text, std::string_view password) {
    const auto key = key_from(password);
    // The overhead is 24 bytes of nonce and 16 of tag, so 5 bytes of text seal to 45.
    std::string sealed(overhead + text.size(), '\0');
    unsigned char* nonce = writable(sealed);
    // A nonce must not repeat under one key; a random one this long practically never does.
    randombytes_buf(nonce, nonce_size);
    crypto_secretbox_easy(nonce + nonce_size, raw(text), text.size(), nonce, key.data());
    return sealed;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view password) {
    // Anything shorter would make the size below wrap around. Exactly the overhead is an empty
    // text.
    if (sealed.size() < overhead) return std::nullopt;
    const auto key = key_from(password);
    const std::string_view box = sealed.substr(nonce_size);
    std::string text(sealed.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(writable(text), raw(box), box.size(), raw(sealed), key.data()) != 0) {
        return std::nullopt;
    }
    return text;
}
