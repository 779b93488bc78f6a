"""A mail server on loopback that insists on STARTTLS and a login.

Usage: smtp_server.py CERTIFICATE KEY INBOX. Prints its process id and three ports: the server's, that of one
without TLS, and one that never answers. Each mail is parsed and written to INBOX as JSON.
"""
import asyncio
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

certificate, key, inbox = sys.argv[1:]


class Inbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        with open(inbox, "w") as file:
            json.dump({"from": envelope.mail_from, "to": " ".join(envelope.rcpt_tos), "headers": " ".join(mail.keys()),
                       "subject": mail["Subject"], "body": mail.get_content().replace("\r\n", "\n")}, file)
        return "250 OK"


def check_login(server, session, envelope, mechanism, login):
    return AuthResult(success=(login.login, login.password) == (b"game@example.org", b"right horse"), handled=False)


async def main():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(certificate, key)
    secure, plain, silent = (socket.create_server(("127.0.0.1", 0)) for _ in range(3))
    loop = asyncio.get_running_loop()
    await loop.create_server(lambda: SMTP(Inbox(), hostname="localhost", tls_context=tls, require_starttls=True,
                                          auth_required=True, authenticator=check_login), sock=secure)
    await loop.create_server(lambda: SMTP(Inbox(), hostname="localhost", auth_require_tls=False,
                                          authenticator=check_login), sock=plain)
    print(os.getpid(), *(each.getsockname()[1] for each in (secure, plain, silent)), flush=True)
    await asyncio.sleep(300)  # so that a test which crashes leaves nothing behind for long


logging.disable()
asyncio.run(main())
