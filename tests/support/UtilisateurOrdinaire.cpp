/*
 * When the process is not root, it runs the trial directly. As root, it forks a child that drops
 * to uid and gid 65534 with no supplementary groups, runs the trial there and sends back its text
 * through a pipe. The parent reads that pipe to end of file before it reaps the child.
 */
#include "support/UtilisateurOrdinaire.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace quelor::test {

std::optional<std::string> CommeUtilisateurOrdinaire(const std::string& dossier,
                                                     const std::function<std::string()>& essai) {
  if (::geteuid() != 0) return essai();
  std::error_code ec;
  // The unprivileged child must be able to create and change files in the folder; if it cannot be
  // opened, no test as that user is possible.
  std::filesystem::permissions(dossier, std::filesystem::perms::all, ec);
  if (ec) return std::nullopt;
  int tube[2];
  if (::pipe(tube) != 0) return std::nullopt;
  // Flushing before the fork keeps buffered output from being written once by each process.
  std::fflush(nullptr);
  const pid_t fils = ::fork();
  if (fils < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return std::nullopt;
  }
  constexpr int kSansUtilisateur = 3;
  if (fils == 0) {
    ::close(tube[0]);
    constexpr id_t kPersonne = 65534;
    // The geteuid check catches a drop that reported success but kept root; exit code 3 tells the
    // parent that there is no ordinary user, not that the trial failed.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kPersonne) != 0 || ::setuid(kPersonne) != 0 || ::geteuid() == 0)
      ::_exit(kSansUtilisateur);
    // Nothing may leave the child: the test framework would go on running the suite in it.
    std::string texte;
    try {
      texte = essai();
    } catch (const std::exception& e) {
      texte = std::string("(exception : ") + e.what() + ")";
    } catch (...) {
      texte = "(exception)";
    }
    for (std::size_t ecrit = 0; ecrit < texte.size();) {
      // write may take only part of the text, so it loops until everything is sent and retries on
      // EINTR.
      const ssize_t n = ::write(tube[1], texte.data() + ecrit, texte.size() - ecrit);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ::_exit(1);
      ecrit += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tube[1]);
  std::string texte;
  char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    texte.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(tube[0]);
  int statut = 0;
  while (::waitpid(fils, &statut, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(statut) && WEXITSTATUS(statut) == kSansUtilisateur) return std::nullopt;
  // A child that failed gives a text no test expects.
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
    return "(l'essai s'est arrêté : statut " + std::to_string(statut) + ")";
  return texte;
}

}  // namespace quelor::test
