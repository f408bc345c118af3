/*
 * Runs a PostgreSQL server on loopback, and poolers in front of it, as child processes that share
 * one temporary folder for data, settings and log. The constructor creates the cluster and starts
 * the server; the destructor ends the poolers, then the server, and removes the folder last. Each
 * child is launched by spawn(), and servers and poolers are polled with PQping until they take
 * connections. A shared server, made on first use, gives each caller a new database, and
 * SessionByHand and run_as_operator() reach a database beside the game.
 */
#include "support/postgresql_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/services/crypto.h"
#include "platform/services/database/connection.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Without a match under the versions' folder the bare name is returned, which execvp looks up in
// PATH. The error code keeps a missing folder from throwing: the loop then has nothing to visit.
std::string program(const std::string& name) {
    std::error_code none_installed;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", none_installed)) {
        if (const fs::path file = version.path() / "bin" / name; fs::exists(file)) return file;
    }
    return name;
}

// PostgreSQL refuses to run as root, so under root the children run as nobody. For any other user
// this is null and no ownership changes.
const passwd* other_user() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

void hand_over(const fs::path& file) {
    const passwd* user = other_user();
    if (user && chown(file.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("chown failed");
}

/// A loopback port for a server or a pooler of these tests, which run many processes at once. It is drawn below the
/// range that the system hands out to connections and to a bind to port 0, and held for as long as this process lives
/// by a lock on a file named after it, which every process of the tests takes first: so no other process's server or
/// pooler answers at it, not even while this one's server is stopped and started again at the same address.
int free_port() {
    constexpr int lowest = 20000, ports = 10000;
    static std::mutex guard;
    static std::vector<int> held;  // the locks, never let go
    const std::scoped_lock one_at_a_time(guard);
    std::random_device random;
    for (int tries = 0; tries < 1000; ++tries) {
        // Gives 20000 to 29999: a draw of 123456 leaves 3456, and so port 23456.
        const int port = lowest + int(random() % ports);
        const int lock = open(fmt::format("/tmp/hearthwall-port-{}.lock", port).c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        if (lock < 0) continue;
        const Descriptor probe(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The lock keeps out other processes of the tests; the bind finds ports used by programs
        // that know nothing of the locks. LOCK_NB makes a taken port cost another try instead of a
        // wait.
        if (flock(lock, LOCK_EX | LOCK_NB) != 0 ||
            bind(probe.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(lock);
            continue;
        }
        // The lock lasts while this descriptor is open. It belongs to the opened file and not to
        // the process, so a later call in this same process is refused the port too.
        held.push_back(lock);
        return port;
    }
    throw std::runtime_error("no free port on loopback");
}

}  // namespace

PostgresqlServer::PostgresqlServer()
    : folder(fs::path("/tmp") / ("hearthwall-postgresql-" + random_token())),
      password(random_token()),
      port(free_port()) {
    fs::create_directory(folder);
    write_file(folder / "password", password, Durability::cached);
    // Done before initdb runs, since it reads the password and creates `data` in this folder as
    // the other user.
    hand_over(folder);
    hand_over(folder / "password");
    int status = 0;
    // The relative names hold because spawn() enters the folder first. Nothing is flushed to disk,
    // as the data need not outlive the tests.
    waitpid(spawn({program("initdb"), "--pgdata=data", "--username=tester", "--pwfile=password", "--auth=scram-sha-256",
                   "--encoding=UTF8", "--no-locale", "--no-sync"}),
            &status, 0);
    if (status != 0) throw std::runtime_error("initdb failed: " + read_file(folder / "log").value_or(""));
    start();
}

PostgresqlServer::~PostgresqlServer() {
    // The poolers hold connections to the server, so they go first. Waiting for each child reaps
    // it before the folder is removed.
    for (const auto& [address, pooler] : poolers) {
        kill(pooler, SIGTERM);
        waitpid(pooler, nullptr, 0);
    }
    stop();
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

PostgresqlServer& PostgresqlServer::shared() {
    // Built by the first call, while other threads that call wait for it, and destroyed when the
    // process exits normally.
    static PostgresqlServer server;
    return server;
}

pid_t PostgresqlServer::spawn(const std::vector<std::string>& command) const {
    // Prepared before the fork: in the child of a process with threads, a lock such as the
    // allocator's may be held by a thread that no longer exists there. The pointers lead into
    // `command`, which outlives the call.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const passwd* user = other_user();
    // The parent returns here. All that follows runs in the child and ends in execvp or _exit, so
    // the child never runs the parent's destructors or writes out its buffered output.
    if (const pid_t child = fork()) return child;

    // The order matters: once the user id is given up, the process may no longer change its
    // groups.
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(1);
    // Linux clears this setting when the user changes, so it comes after setuid. The child is sent
    // SIGQUIT when the thread that forked it ends, hence also when the tests crash.
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    if (chdir(folder.c_str()) != 0) _exit(1);
    // Opened for appending, so that the children sharing this log add to it and do not overwrite
    // one another.
    const int log = open("log", O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(1);
}

void PostgresqlServer::start() {
    // A running server is kept, so new_database() can call this each time. A stopped one comes
    // back with the same port and data.
    if (server) return;
    std::vector<std::string> command{program("postgres"),
                                     "-D",
                                     "data",
                                     "-h",
                                     "127.0.0.1",
                                     "-p",
                                     std::to_string(port),
                                     "-F",
                                     "--unix_socket_directories=",
                                     "--shared_buffers=16MB",
                                     "--max_connections=250"};
    // Settings of a measuring run, such as the statements' statistics, as "name=value" words apart.
    if (const char* settings = std::getenv("HEARTHWALL_POSTGRESQL_SETTINGS")) {
        std::istringstream words(settings);
        // Words `a=1 b=2` become `-c a=1 -c b=2`, so a value cannot hold a space.
        for (std::string word; words >> word;) command.insert(command.end(), {"-c", word});
    }
    server = spawn(command);
    while (PQping(address_of("postgres").c_str()) != PQPING_OK) {
        // With WNOHANG the result is 0 while the server lives; otherwise it has ended and the log
        // tells why. Zeroing `server` keeps stop() from signalling a process that is already
        // reaped.
        if (waitpid(server, nullptr, WNOHANG) != 0) {
            server = 0;
            throw std::runtime_error("PostgreSQL did not start: " + read_file(folder / "log").value_or(""));
        }
        std::this_thread::sleep_for(20ms);
    }
}

void PostgresqlServer::stop() {
    if (!server) return;
    // SIGQUIT is PostgreSQL's immediate shutdown: it does not wait for sessions to leave, and the
    // next start recovers from the write-ahead log.
    kill(server, SIGQUIT);
    waitpid(server, nullptr, 0);
    server = 0;
}

std::string PostgresqlServer::address_of(const std::string& database) const {
    return fmt::format("postgresql://tester:{}@127.0.0.1:{}/{}", password, port, database);
}

std::string PostgresqlServer::through_pooler(const std::string& database, int connections) {
    // What follows the last slash: an address ending in `/test3` gives `test3`.
    const std::string name = database.substr(database.rfind('/') + 1);
    const int pooler_port = free_port();
    const fs::path settings = folder / fmt::format("pooler-{}.ini", pooler_port);
    write_file(folder / "pooler-logins", fmt::format("\"tester\" \"{}\"\n", password), Durability::cached);
    // In transaction mode a client holds a server connection only for the length of a transaction,
    // so a pool of `connections` can serve many more clients.
    write_file(
        settings,
        fmt::format("[databases]\n{} = host=127.0.0.1 port={}\n[pgbouncer]\nlisten_addr = 127.0.0.1\n"
                    "listen_port = {}\nunix_socket_dir =\nauth_type = scram-sha-256\nauth_file = {}\n"
                    "pool_mode = transaction\ndefault_pool_size = {}\nmax_client_conn = 1000\nadmin_users = tester\n",
                    name, port, pooler_port, (folder / "pooler-logins").string(), connections),
        Durability::cached);
    hand_over(folder / "pooler-logins");
    hand_over(settings);
    const fs::path pooler = "/usr/sbin/pgbouncer";
    if (!fs::exists(pooler)) throw std::runtime_error("the pooler pgbouncer is not installed");
    const std::string address = fmt::format("postgresql://tester:{}@127.0.0.1:{}/{}", password, pooler_port, name);
    // Entered before the wait, so that the destructor ends this pooler even if the wait below
    // gives up after 250 tries of 20 ms, about 5 seconds.
    poolers[address] = spawn({pooler.string(), settings.string()});
    for (int tries = 0; PQping(address.c_str()) != PQPING_OK; ++tries) {
        if (tries == 250)
            throw std::runtime_error("the pooler did not start: " + read_file(folder / "log").value_or(""));
        std::this_thread::sleep_for(20ms);
    }
    return address;
}

pid_t PostgresqlServer::pooler_of(const std::string& address) const {
    const auto pooler = poolers.find(address);
    if (pooler == poolers.end()) throw std::logic_error("no pooler was started for that address");
    return pooler->second;
}

void PostgresqlServer::turn_away(const std::string& role) {
    const fs::path rules = folder / "data" / "pg_hba.conf";
    // The first rule that matches a login decides, so the rejection has to stand before the rules
    // already there.
    write_file(rules, fmt::format("host all {} 127.0.0.1/32 reject\n", role) + read_file(rules).value_or(""),
               Durability::cached);
    hand_over(rules);
    run_as_operator(address_of("postgres"), "SELECT pg_reload_conf()");
    // The server reads its rules again a moment after it is told to.
    const std::string turned_away = fmt::format("postgresql://{}@127.0.0.1:{}/postgres", role, port);
    for (int tries = 0; tries < 250; ++tries) {
        // A refused login still yields a connection object, which holds the message and has to be
        // finished, hence the owning pointer in each try.
        const std::unique_ptr<PGconn, decltype(&PQfinish)> login(PQconnectdb(turned_away.c_str()), PQfinish);
        if (std::string(PQerrorMessage(login.get())).find("rejects") != std::string::npos) return;
        std::this_thread::sleep_for(20ms);
    }
    throw std::runtime_error("the server did not read its rules of access again");
}

std::string PostgresqlServer::new_database() {
    // Brings the shared server back if an earlier test left it stopped.
    start();
    const std::string name = fmt::format("test{}", ++databases_made);
    run_as_operator(address_of("postgres"), "CREATE DATABASE " + name);
    return address_of(name);
}

SessionByHand::SessionByHand(const std::string& location) : session(PQconnectdb(location.c_str())) {
    if (PQstatus(session) != CONNECTION_OK) throw std::runtime_error("no session by hand");
    // Without this, libpq prints the server's notices to standard error.
    PQsetNoticeProcessor(
        session, [](void*, const char*) {}, nullptr);
}

SessionByHand::~SessionByHand() {
    PQfinish(session);
}

// Reads on to the last result even after an error, because libpq takes no new query until
// PQgetResult has returned null. Only then is the first error thrown. Of each row just the first
// column is returned, a null as an empty text.
std::vector<std::string> SessionByHand::run(const std::string& sql) {
    start(sql);
    std::vector<std::string> rows;
    std::string refused;
    while (PGresult* result = PQgetResult(session)) {
        if (PQresultStatus(result) == PGRES_FATAL_ERROR && refused.empty()) refused = PQresultErrorMessage(result);
        for (int row = 0; row < PQntuples(result); ++row) rows.emplace_back(PQgetvalue(result, row, 0));
        PQclear(result);
    }
    if (!refused.empty()) throw std::runtime_error(refused);
    return rows;
}

// Returns without waiting for the answer, so a test can leave a statement waiting on a lock and go
// on. The results must be read, as finish() does, before the next statement is sent.
void SessionByHand::start(const std::string& sql) {
    if (!PQsendQuery(session, sql.c_str())) throw std::runtime_error(PQerrorMessage(session));
}

void SessionByHand::finish() {
    while (PGresult* result = PQgetResult(session)) PQclear(result);
}

void run_as_operator(const std::string& location, const std::string& sql) {
    // The connection is a temporary that ends with this statement, so no session setting carries
    // over to a later call.
    const DatabaseAddress address{location};
    (address.is_postgresql() ? connect_postgresql(address, [] { return false; }) : connect_sqlite(location))->run(sql);
}

std::string as_the_player_login(const std::string& location) {
    // Roles belong to the whole server, so a call for another database may have made this one
    // already. The grant belongs to a single database and is given each time; the table `nodes`
    // must exist by then.
    run_as_operator(location, R"(DO $do$ BEGIN
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'player') THEN
            CREATE ROLE player LOGIN PASSWORD 'player-secret';
        END IF;
    END $do$)");
    run_as_operator(location, "GRANT SELECT, INSERT, UPDATE, DELETE ON nodes TO player");
    // Keeps the host, port and database after the `@` and changes only the login.
    return "postgresql://player:player-secret@" + location.substr(location.find('@') + 1);
}

std::string new_database(BackEnd back_end, const fs::path& folder) {
    // For SQLite this only names a file in the folder. For PostgreSQL the folder is not used.
    return back_end == BackEnd::sqlite ? (folder / "shared.db").string() : PostgresqlServer::shared().new_database();
}
